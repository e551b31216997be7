#include <vorel/Schedule/GraphicsView.h>

#include <QEvent>
#include <QMouseEvent>

namespace vorel {

GraphicsView::GraphicsView(QGraphicsScene *scene, QWidget *parent)
    : QGraphicsView(scene, parent)
{
    // Without a frame the viewport is exactly the day, so that pixels and scene coordinates agree.
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(QBrush(m_pmBackground));
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

GraphicsView::~GraphicsView() = default;

void GraphicsView::SetMouseChaned(bool bBlock)
{
    m_bMouseBlock = bBlock;
}

void GraphicsView::SetCursor(const QCursor &cursor)
{
    m_cursor = cursor;
}

QPixmap GraphicsView::GetBackgroundPixmap() const
{
    return m_pmBackground;
}

void GraphicsView::SetBackgroundPixmap(const QPixmap &pixmap)
{
    m_pmBackground = pixmap;
    setBackgroundBrush(QBrush(m_pmBackground));
}

void GraphicsView::SetId(int iId)
{
    m_iId = iId;
}

int GraphicsView::GetId() const
{
    return m_iId;
}

bool GraphicsView::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (m_bMouseBlock) {
        if (type == QEvent::Enter || type == QEvent::Leave || type == QEvent::GraphicsSceneMouseMove) {
            if (underMouse()) {
                viewport()->unsetCursor();
            }
            return true;
        }
    } else if (type == QEvent::Enter && !itemUnderCursor()) {
        viewport()->setCursor(m_cursor);
    } else if (type == QEvent::Leave) {
        viewport()->unsetCursor();
    }
    return QGraphicsView::event(event);
}

void GraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bMouseBlock) {
        return;
    }
    if (!itemAt(event->pos())) {
        viewport()->setCursor(m_cursor);
    }
    QGraphicsView::mouseMoveEvent(event);
}

bool GraphicsView::itemUnderCursor() const
{
    return itemAt(viewport()->mapFromGlobal(QCursor::pos())) != nullptr;
}

} // namespace vorel
