#include "Schedule/DayPixels.h"

#include <vorel/Schedule/ScheduleTimeItem.h>

#include <QGraphicsScene>
#include <QtMath>

#include <algorithm>

namespace vorel::detail {

namespace {

constexpr qint64 kSecondsPerDay = 86400;
constexpr int kMinutesPerDay = 1440;

} // namespace

QTime timeAtPixel(int iX, int iDayWidth)
{
    if (iDayWidth < 1) {
        return QTime(0, 0);
    }
    const qint64 nSeconds = qint64(iX) * kSecondsPerDay / iDayWidth;
    if (nSeconds == kSecondsPerDay) {
        return QTime(23, 59, 59);
    }
    return QTime(0, 0).addSecs(int(nSeconds / 60 * 60));
}

int pixelAtTime(const QTime &time, double dDayWidth)
{
    const int iMinutes = time.hour() * 60 + time.minute();
    return qRound(iMinutes * dDayWidth / kMinutesPerDay);
}

QTime withDayEnd(const QTime &end)
{
    if (end.hour() == 23 && end.minute() == 59) {
        return QTime(23, 59, 59);
    }
    return end;
}

// A scene without an index answers items() in an order of its own, whatever order is asked for, and after a
// removal that is the order of the items' addresses. The Z values that the canvas gives out are the order.
QList<ScheduleTimeItem *> barsOf(const QGraphicsScene *pScene)
{
    QList<ScheduleTimeItem *> bars;
    const auto sceneItems = pScene->items();
    for (QGraphicsItem *pItem : sceneItems) {
        if (auto *pBar = qobject_cast<ScheduleTimeItem *>(pItem->toGraphicsObject())) {
            bars.append(pBar);
        }
    }
    std::stable_sort(bars.begin(), bars.end(), [](const ScheduleTimeItem *pA, const ScheduleTimeItem *pB) {
        return pA->zValue() < pB->zValue();
    });
    return bars;
}

BarNeighbours findNeighbours(const QGraphicsScene *pScene, const ScheduleTimeItem *pBar)
{
    if (!pScene || !pBar) {
        return {};
    }
    QList<ScheduleTimeItem *> bars = barsOf(pScene);
    std::stable_sort(bars.begin(), bars.end(),
                     [](const ScheduleTimeItem *pA, const ScheduleTimeItem *pB) { return pA->x() < pB->x(); });
    const auto it = std::find(bars.begin(), bars.end(), pBar);
    if (it == bars.end()) {
        return {};
    }
    BarNeighbours neighbours;
    if (it != bars.begin()) {
        neighbours.pPrevious = *(it - 1);
    }
    if (it + 1 != bars.end()) {
        neighbours.pNext = *(it + 1);
    }
    return neighbours;
}

double rightEdge(const ScheduleTimeItem *pBar)
{
    return pBar->mapRectToScene(pBar->GetBorderRect()).right();
}

} // namespace vorel::detail
