#pragma once

#include <vorel/Pictures/PicLabel.h>

#include <QList>
#include <QPolygon>

namespace vorel {

/// A tile on which the user draws red freehand strokes over the picture with the left button.
///
/// With a pixmap cursor the strokes follow the cursor's tip, a quarter of its width left of and three eighths
/// of its height below the hot spot. Strokes stay as long as the tile; a release of any button ends one, even
/// an empty one. Only the picture and the strokes are drawn.
class HALVEX_EXPORT EditablePicLabel : public PicLabel
{
    Q_OBJECT

public:
    explicit EditablePicLabel(QWidget *parent = nullptr);
    ~EditablePicLabel() override;

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;

private:
    QPoint strokePoint(const QPoint &pos) const;

    bool m_bDrawing = false;
    QPoint m_ptPrevious;
    QPoint m_ptCurrent;
    QPolygon m_curStroke;
    QList<QPolygon> m_strokes;
};

} // namespace vorel
