#pragma once

#include <QList>
#include <QTime>

class QGraphicsScene;

namespace vorel {

class ScheduleTimeItem;

namespace detail {

/// The time at pixel `iX` of a day `iDayWidth` pixels wide, floored to whole minutes; the day's last pixel edge
/// gives 23:59:59. A day under 1 px gives midnight.
QTime timeAtPixel(int iX, int iDayWidth);

/// The pixel nearest to the time's minute on a day `dDayWidth` pixels wide; seconds do not count.
int pixelAtTime(const QTime &time, double dDayWidth);

/// An end in the day's last minute becomes the day end 23:59:59.
QTime withDayEnd(const QTime &end);

/// The canvas's bars in the order in which they were added: the canvas stacks each new bar above the others,
/// and the Z values are that order.
QList<ScheduleTimeItem *> barsOf(const QGraphicsScene *pScene);

/// The bars just before and just after a bar by x, on the canvas that holds it. Bars at the same x keep the
/// order in which they were added.
struct BarNeighbours
{
    ScheduleTimeItem *pPrevious = nullptr;
    ScheduleTimeItem *pNext = nullptr;
};

/// No neighbours for a bar that the scene does not hold, or a null one.
BarNeighbours findNeighbours(const QGraphicsScene *pScene, const ScheduleTimeItem *pBar);

/// The right edge of a bar in scene coordinates.
double rightEdge(const ScheduleTimeItem *pBar);

} // namespace detail
} // namespace vorel
