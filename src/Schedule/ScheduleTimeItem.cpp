/*
 * Draws one period of a day as a coloured bar and lets the mouse move it or drag one of its edges.
 * A press picks the mode from the pointer's place on the bar; each mouse move then asks how far
 * the day's ends and the neighbouring bars allow it to go, and applyStep() turns the new pixels
 * into times. Pixels and times are stored side by side, and only an edge that moves gets a new
 * time, so exact times survive. Slots may delete the bar, so code that continues after a signal
 * checks a QPointer first.
 */
#include <vorel/Schedule/ScheduleTimeItem.h>

#include "Schedule/DayPixels.h"

#include <vorel/Schedule/ScheduleDayScene.h>

#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace vorel {

namespace {

constexpr qreal kEdgeZone = 2;

QColor fillColour(ScheduleData::ScheduleItemType type)
{
    switch (type) {
    case ScheduleData::ContinuousType:
        return QColor(93, 128, 248);
    case ScheduleData::CommandType:
        return QColor(142, 212, 99);
    case ScheduleData::IntelligentType:
        return QColor(0xa0, 0xaa, 0xde);
    case ScheduleData::EventType:
    default:
        return QColor(197, 113, 45);
    }
}

/// A clamp may shorten a step, never turn it round: with overlapping periods a neighbour can already reach past
/// the bar.
int keepDirection(int iStep, qreal dWanted)
{
    // A wanted step of 3 that a clamp turned into -2 gives 0; one shortened to 1 stays 1.
    if ((dWanted > 0 && iStep < 0) || (dWanted < 0 && iStep > 0) || dWanted == 0) {
        return 0;
    }
    return iStep;
}

} // namespace

// The day's rectangle is copied once, so the canvas needs its scene rect before bars are created.
ScheduleTimeItem::ScheduleTimeItem(QGraphicsScene *scene)
    : m_rectDay(scene ? scene->sceneRect() : QRectF())
    , m_pScene(scene)
{
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
}

ScheduleTimeItem::~ScheduleTimeItem() = default;

void ScheduleTimeItem::SetGeometry(int x, int width, QTime begin, QTime end, bool emitSignals)
{
    // Comes first because mapToScene() below needs the new position and width.
    place(x, width);
    // Two null times ask for times derived from the pixels. Otherwise the given times are kept, so
    // loaded data is not rounded to the pixel grid.
    if (begin.isNull() && end.isNull()) {
        begin = PosToTime(x);
        end = PosToTime(x + width);
        TimeCorrection(begin, end);
        m_tmBegin = begin;
        m_tmEnd = end;
    } else {
        m_tmBegin = begin;
        m_tmEnd = detail::withDayEnd(end);
    }
    if (!emitSignals || !qobject_cast<ScheduleDayScene *>(m_pScene)) {
        return;
    }
    QPoint ptGlobal;
    const QList<QGraphicsView *> views = m_pScene->views();
    if (!views.isEmpty()) {
        QGraphicsView *pView = views.first();
        // The middle of the bar's top edge stands in for a pointer position. Without a view the
        // point stays at (0, 0).
        const QPointF ptScene = mapToScene(QPointF(m_iWidth / 2, 0));
        ptGlobal = pView->viewport()->mapToGlobal(pView->mapFromScene(ptScene));
    }
    QPointer<ScheduleTimeItem> self(this);
    emit SignalTimeItemChange(m_tmBegin, m_tmEnd, ptGlobal);
    if (self) {
        emit SignalTimeItemModify();
    }
}

void ScheduleTimeItem::GetGeometry(QTime &begin, QTime &end) const
{
    begin = m_tmBegin;
    end = m_tmEnd;
}

QRectF ScheduleTimeItem::GetBorderRect() const
{
    return QRectF(0, 0, m_iWidth, m_rectDay.height());
}

// Has to cover all that paint() draws. Because it depends on m_iWidth, the width may change only
// through place(), which announces the change to the scene.
QRectF ScheduleTimeItem::boundingRect() const
{
    return QRectF(0, 0, m_iWidth + 1, m_rectDay.height());
}

void ScheduleTimeItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const QRectF rect = GetBorderRect();
    painter->setPen(Qt::NoPen);
    painter->setBrush(fillColour(m_eType));
    painter->drawRect(rect);

    const auto *pCanvas = qobject_cast<ScheduleDayScene *>(m_pScene);
    if (pCanvas && pCanvas->IsSelected() && option->state.testFlag(QStyle::State_Selected)) {
        painter->setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter->setBrush(Qt::NoBrush);
        // A one pixel pen draws on the right and bottom lines of the rectangle, so both are pulled
        // in to keep the outline within the fill.
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    }
}

// Returns the part of the wanted step that fits, in whole pixels and horizontally only. The day's
// ends clamp first, then the neighbour on the side of travel. A bar from 100 to 150 with the next
// one at 160 and a wanted step of 20 gets 10.
QPointF ScheduleTimeItem::GetEnableMove(QPointF wanted)
{
    const QRectF r = mapRectToScene(GetBorderRect());
    int iDx = int(wanted.x());
    if (m_rectDay.x() > r.x() + wanted.x()) {
        iDx = int(m_rectDay.x() - r.x());
    }
    if (wanted.x() + r.right() > m_rectDay.right()) {
        iDx = int(m_rectDay.right() - r.right());
    }
    const detail::BarNeighbours neighbours = detail::findNeighbours(m_pScene, this);
    if (iDx < 0 && neighbours.pPrevious && detail::rightEdge(neighbours.pPrevious) > r.x() + iDx) {
        iDx = int(detail::rightEdge(neighbours.pPrevious) - r.x());
    }
    if (iDx > 0 && neighbours.pNext && neighbours.pNext->x() < r.right() + iDx) {
        iDx = int(neighbours.pNext->x() - r.right());
    }
    return QPointF(keepDirection(iDx, wanted.x()), 0);
}

// Like GetEnableMove(), but for the edge named by m_iEdgeSide: -1 left, 1 right, 0 not decided
// yet.
QPointF ScheduleTimeItem::GetEnableSize(QPointF wanted)
{
    const QRectF r = mapRectToScene(GetBorderRect());
    int iDx = int(wanted.x());
    if (m_iEdgeSide == 0) {
        // Both edge zones were hit: the first step only decides which edge follows the mouse.
        m_iEdgeSide = iDx >= 0 ? 1 : -1;
        return QPointF(0, 0);
    }
    int iAllowed = 0;
    if (m_iEdgeSide < 0) {
        if (m_rectDay.x() > r.x() + wanted.x()) {
            iDx = int(m_rectDay.x() - r.x());
        }
        // A bar never shrinks below one pixel. With a width of 10 and the left edge pulled by 12,
        // the step becomes 9; the right edge pulled by -12 gets -9.
        iAllowed = m_iWidth - iDx > 1 ? iDx : m_iWidth - 1;
    } else {
        if (wanted.x() + r.right() > m_rectDay.right()) {
            iDx = int(m_rectDay.right() - r.right());
        }
        iAllowed = m_iWidth + iDx > 1 ? iDx : 1 - m_iWidth;
    }
    const detail::BarNeighbours neighbours = detail::findNeighbours(m_pScene, this);
    // Only an edge moving outwards can meet a neighbour, so both this test and the next look at
    // the direction as well as the edge.
    if (iDx < 0 && m_iEdgeSide < 0 && neighbours.pPrevious && detail::rightEdge(neighbours.pPrevious) > r.x() + iDx) {
        iAllowed = int(detail::rightEdge(neighbours.pPrevious) - r.x());
    }
    if (iDx > 0 && m_iEdgeSide > 0 && neighbours.pNext && neighbours.pNext->x() < r.right() + iDx) {
        iAllowed = int(neighbours.pNext->x() - r.right());
    }
    return QPointF(keepDirection(iAllowed, wanted.x()), 0);
}

void ScheduleTimeItem::SetEnableEdit(bool bEnable)
{
    m_bEnableEdit = bEnable;
}

void ScheduleTimeItem::SetItemType(ScheduleData::ScheduleItemType type)
{
    m_eType = type;
    update();
}

ScheduleData::ScheduleItemType ScheduleTimeItem::GetItemType() const
{
    return m_eType;
}

void ScheduleTimeItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    const Qt::CursorShape shape = GetMouseType(event->pos());
    setViewCursors(&shape);
    QGraphicsObject::hoverEnterEvent(event);
}

void ScheduleTimeItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    const Qt::CursorShape shape = GetMouseType(event->pos());
    setViewCursors(&shape);
    QGraphicsObject::hoverMoveEvent(event);
}

void ScheduleTimeItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    setViewCursors(nullptr);
    QGraphicsObject::hoverLeaveEvent(event);
}

void ScheduleTimeItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    qDebug() << "ScheduleTimeItem::mousePressEvent";
    // Called for its side effect too: it sets m_iEdgeSide, which the sizing steps depend on. With
    // editing off it returns the arrow, so no drag starts, but the signal below still reports the
    // times.
    const Qt::CursorShape shape = GetMouseType(event->pos());
    if (shape == Qt::OpenHandCursor) {
        m_bMoving = true;
        const Qt::CursorShape closed = Qt::ClosedHandCursor;
        setViewCursors(&closed);
        m_ptMovePress = event->scenePos();
        m_ptMoveApplied = QPointF();
    } else if (shape == Qt::SizeHorCursor) {
        m_bSizing = true;
        m_ptSizePress = event->scenePos();
        m_ptSizeApplied = QPointF();
    }
    QPointer<ScheduleTimeItem> self(this);
    emit SignalTimeItemChange(m_tmBegin, m_tmEnd, event->screenPos());
    if (self) {
        // The base handler does the selecting, so it has to run after the signal, if the bar still
        // exists.
        QGraphicsObject::mousePressEvent(event);
    }
}

// The base handler is not called, as its free dragging of movable items would bypass the clamps.
void ScheduleTimeItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_bEnableEdit) {
        return;
    }
    const int iX = int(x());
    bool bChanged = false;
    if (m_bMoving) {
        // Measured from the press, less what was already applied, so that fractions are not lost.
        // A press at 100 and moves to 110.6 and 111.2 give steps of 10 and 1; separate differences
        // would give 10 and 0.
        const QPointF allowed = GetEnableMove(event->scenePos() - m_ptMovePress - m_ptMoveApplied);
        if (applyStep(iX + int(allowed.x()), m_iWidth, true, true)) {
            m_ptMoveApplied += allowed;
            bChanged = allowed.x() != 0;
        }
    } else if (m_bSizing) {
        const QPointF allowed = GetEnableSize(event->scenePos() - m_ptSizePress - m_ptSizeApplied);
        const int iStep = int(allowed.x());
        const bool bLeft = m_iEdgeSide < 0;
        // Pulling the left edge shifts the bar and takes the same amount off its width, so the
        // right edge stays: x 100, width 50 and step 5 become 105 and 45, still ending at 150.
        if (applyStep(bLeft ? iX + iStep : iX, bLeft ? m_iWidth - iStep : m_iWidth + iStep, bLeft, !bLeft)) {
            m_ptSizeApplied += allowed;
            bChanged = iStep != 0;
        }
    }
    // Without a real step nothing is emitted, so a tiny tremor does not count as a modification.
    if (!bChanged) {
        return;
    }
    QPointer<ScheduleTimeItem> self(this);
    emit SignalTimeItemChange(m_tmBegin, m_tmEnd, event->screenPos());
    if (self) {
        emit SignalTimeItemModify();
    }
}

void ScheduleTimeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_bMoving) {
        const Qt::CursorShape open = Qt::OpenHandCursor;
        setViewCursors(&open);
        m_bMoving = false;
        m_ptMovePress = QPointF();
        m_ptMoveApplied = QPointF();
    }
    if (m_bSizing) {
        m_bSizing = false;
        m_ptSizePress = QPointF();
        m_ptSizeApplied = QPointF();
    }
    QGraphicsObject::mouseReleaseEvent(event);
}

QTime ScheduleTimeItem::PosToTime(int x) const
{
    return detail::timeAtPixel(x, int(m_rectDay.width()));
}

// Keeps the derived times from overlapping a neighbour where pixels are too coarse to tell. If the
// previous period ends at 08:01 and the pixel gives 08:00, begin becomes 08:01. The flags limit
// this to the edges that moved.
void ScheduleTimeItem::TimeCorrection(QTime &begin, QTime &end, bool bBegin, bool bEnd) const
{
    const detail::BarNeighbours neighbours = detail::findNeighbours(m_pScene, this);
    if (bBegin && neighbours.pPrevious && neighbours.pPrevious->m_tmEnd > begin) {
        begin = neighbours.pPrevious->m_tmEnd;
    }
    if (bEnd && neighbours.pNext && neighbours.pNext->m_tmBegin < end) {
        end = neighbours.pNext->m_tmBegin;
    }
}

// Chooses the cursor and, over an edge, records that edge in m_iEdgeSide.
Qt::CursorShape ScheduleTimeItem::GetMouseType(QPointF itemPos)
{
    if (!m_bEnableEdit) {
        return Qt::ArrowCursor;
    }
    qreal dLeft = kEdgeZone;
    qreal dRight = kEdgeZone;
    if (m_iWidth == 1) {
        const int iX = int(x());
        // A 1 px bar at either end of the day can only grow into the day.
        dLeft = iX == int(m_rectDay.x()) ? 0 : 1;
        // In a day from 0 to 576, a bar at 575 has no right zone.
        dRight = iX == int(m_rectDay.right()) - 1 ? 0 : 1;
    }
    const qreal dHeight = m_rectDay.height();
    const bool bLeft = dLeft > 0 && QRectF(0, 0, dLeft, dHeight).contains(itemPos);
    const bool bRight = dRight > 0 && QRectF(m_iWidth - dRight, 0, dRight, dHeight).contains(itemPos);
    if (bLeft || bRight) {
        // The zones of a narrow bar overlap: at width 3 they are 0 to 2 and 1 to 3, so 1.5 hits
        // both. GetEnableSize() then decides by the first step.
        m_iEdgeSide = bLeft && bRight ? 0 : (bLeft ? -1 : 1);
        return Qt::SizeHorCursor;
    }
    return Qt::OpenHandCursor;
}

// A null shape removes the cursor set here. Only the view under the mouse is touched, though a
// scene may have several.
void ScheduleTimeItem::setViewCursors(const Qt::CursorShape *pShape)
{
    if (!m_pScene) {
        return;
    }
    const auto views = m_pScene->views();
    for (QGraphicsView *pView : views) {
        if (!pView->underMouse()) {
            continue;
        }
        if (pShape) {
            pView->viewport()->setCursor(*pShape);
        } else {
            pView->viewport()->unsetCursor();
        }
    }
}

// Computes and checks the new times before anything is stored, so a refused step leaves the bar as
// it was. An unchanged place counts as success and keeps the times.
bool ScheduleTimeItem::applyStep(int iX, int iWidth, bool bBegin, bool bEnd)
{
    if (iX == int(x()) && iWidth == m_iWidth) {
        return true;
    }
    QTime begin = bBegin ? PosToTime(iX) : m_tmBegin;
    QTime end = bEnd ? PosToTime(iX + iWidth) : m_tmEnd;
    TimeCorrection(begin, end, bBegin, bEnd);
    // An empty or reversed period is refused, for example 10:00 to 10:00.
    if (!(begin < end)) {
        return false;
    }
    place(iX, iWidth);
    m_tmBegin = begin;
    m_tmEnd = end;
    return true;
}

void ScheduleTimeItem::place(int iX, int iWidth)
{
    // Must come before the width changes, because the scene still needs the old bounding
    // rectangle.
    prepareGeometryChange();
    m_iWidth = iWidth;
    setPos(iX, m_rectDay.y());
}

} // namespace vorel
