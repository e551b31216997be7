/*
 * Lets the user draw red freehand lines over a picture with the left button. A press starts a
 * stroke, moves extend it while m_bDrawing is set, and a release files it in m_strokes.
 * paintEvent() draws the picture and then the strokes over it, so the picture itself stays
 * unchanged.
 */
#include <vorel/Pictures/EditablePicLabel.h>

#include <QMouseEvent>
#include <QPainter>

namespace vorel {

EditablePicLabel::EditablePicLabel(QWidget *parent)
    : PicLabel(parent)
{}

EditablePicLabel::~EditablePicLabel() = default;

QPoint EditablePicLabel::strokePoint(const QPoint &pos) const
{
    const QPixmap pixCursor = cursor().pixmap();
    // Without a cursor pixmap the point is not shifted; a 32x32 pixmap shifts it by (-8, +12).
    if (pixCursor.isNull())
        return pos;
    return pos + QPoint(-(pixCursor.width() / 4), (3 * pixCursor.height()) / 8);
}

void EditablePicLabel::mousePressEvent(QMouseEvent *pEvent)
{
    if (pEvent->button() == Qt::LeftButton) {
        m_ptPrevious = m_ptCurrent = strokePoint(pEvent->pos());
        m_bDrawing = true;
        m_curStroke << m_ptCurrent;
    }
    // Comes last: a slot on the click signal may delete this widget, so no member may be touched
    // afterwards.
    PicLabel::mousePressEvent(pEvent);
}

void EditablePicLabel::mouseMoveEvent(QMouseEvent *pEvent)
{
    if (m_bDrawing) {
        m_ptPrevious = m_ptCurrent;
        m_ptCurrent = strokePoint(pEvent->pos());
        m_curStroke << m_ptCurrent;
        // Only the new segment needs painting; the pen is one pixel wide.
        update(QRect(m_ptPrevious, m_ptCurrent).normalized().adjusted(-2, -2, 2, 2));
    }
    QWidget::mouseMoveEvent(pEvent);
}

void EditablePicLabel::mouseReleaseEvent(QMouseEvent *pEvent)
{
    m_bDrawing = false;
    m_strokes << m_curStroke;
    // Without this, the next press would join its line to the finished one.
    m_curStroke.clear();
    QWidget::mouseReleaseEvent(pEvent);
}

void EditablePicLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    drawPicture(painter, rect());
    painter.setPen(QPen(QColor(255, 0, 0, 255), 1));
    for (const QPolygon &stroke : qAsConst(m_strokes))
        painter.drawPolyline(stroke);
    painter.drawPolyline(m_curStroke);
}

} // namespace vorel
