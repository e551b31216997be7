#pragma once

#include <vorel/Export.h>

#include <QCursor>
#include <QGraphicsView>
#include <QPixmap>

namespace vorel {

/// A frameless view without scroll bars that shows one day canvas (ScheduleDayScene).
///
/// While its mouse block is on, as it is at first, the view passes no mouse moves to the canvas: bars can still
/// be pressed and selected, but not moved, resized or drawn. With the block off, the view shows the cursor given
/// with SetCursor() over empty parts of the day. The background pixmap is drawn tiled behind the bars and can be
/// set from a style sheet: `vorel--GraphicsView { qproperty-m_pmBackground: url(:/images/day-ruler.png); }`.
/// The view does not own the scene.
class HALVEX_EXPORT GraphicsView : public QGraphicsView
{
    Q_OBJECT
    Q_PROPERTY(QPixmap m_pmBackground READ GetBackgroundPixmap WRITE SetBackgroundPixmap)

public:
    explicit GraphicsView(QGraphicsScene *scene, QWidget *parent = nullptr);
    ~GraphicsView() override;

    /// Turns the mouse block on (true) or off.
    void SetMouseChaned(bool bBlock);
    /// The cursor shown over empty parts of the day.
    void SetCursor(const QCursor &cursor);
    QPixmap GetBackgroundPixmap() const;
    void SetBackgroundPixmap(const QPixmap &pixmap);
    /// Kept for the host; the library never reads it.
    void SetId(int iId);
    int GetId() const;

protected:
    bool event(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool itemUnderCursor() const;

    int m_iId = 0;
    bool m_bMouseBlock = true;
    QPixmap m_pmBackground;
    QCursor m_cursor;
};

} // namespace vorel
