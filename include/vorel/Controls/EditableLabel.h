#pragma once

#include <vorel/Controls/Label.h>

#include <QList>
#include <QPolygon>

namespace vorel {

/// A label on which the user draws freehand red strokes over its text or picture with the left button.
///
/// Every release ends a stroke and keeps it, also the empty stroke of a press with another button. While the
/// pointer is over the label it shows the drawing cursor; leaving restores the arrow.
class HALVEX_EXPORT EditableLabel : public Label
{
    Q_OBJECT

public:
    explicit EditableLabel(QWidget *parent = nullptr);
    ~EditableLabel() override;

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void enterEvent(QEvent *pEvent) override;
    void leaveEvent(QEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;

private Q_SLOTS:
    /// Forgets the finished strokes; a stroke in progress stays.
    void OnPreviewChanged();

private:
    bool m_bDrawing = false;
    QPoint m_ptPrevious;
    QPoint m_ptCurrent;
    QPolygon m_currentStroke;
    QList<QPolygon> m_strokes;
};

} // namespace vorel
