/*
 * Turns a week of schedule periods into one line of text and back, and plays mouse input on the
 * view of a day. text() and parse() share their separators, so a change to one needs the same
 * change in the other. draw() sends its points through at(), which maps a scene x to a viewport
 * position.
 */
#include "WeekText.h"

#include "Support/Input.h"
#include "TimeText.h"

#include <vorel/Schedule/GraphicsView.h>

#include <QStringList>
#include <QTest>

namespace week {

using schedule::parseTime;
using schedule::timeText;

QString text(const Week &week)
{
    QStringList days;
    for (auto day = week.cbegin(); day != week.cend(); ++day) {
        if (day->empty())
            continue;
        QStringList periods;
        for (const vorel::ScheduleData &period : *day) {
            QString strPeriod = timeText(period.GetBeginTime()) + '-' + timeText(period.GetEndTime());
            if (period.GetScheduleType() != vorel::ScheduleData::ContinuousType)
                strPeriod += '/' + QString::number(period.GetScheduleType());
            periods << strPeriod;
        }
        days << QString::number(day.key()) + ':' + periods.join(' ');
    }
    return days.join("; ");
}

Week parse(const QString &strText)
{
    Week result;
    for (const QString &strDay : strText.split("; ", Qt::SkipEmptyParts)) {
        // Only the first colon ends the day number, the later ones belong to the times:
        // "6:22:00-23:59:59" gives day 6 and "22:00-23:59:59".
        const int iColon = strDay.indexOf(':');
        std::vector<vorel::ScheduleData> &periods = result[strDay.left(iColon).toInt()];
        for (const QString &strPeriod : strDay.mid(iColon + 1).split(' ', Qt::SkipEmptyParts)) {
            const QStringList kind = strPeriod.split('/');
            const QStringList times = kind.first().split('-');
            const auto type = static_cast<vorel::ScheduleData::ScheduleItemType>(kind.value(1, "1").toInt());
            periods.emplace_back(parseTime(times.at(0)), parseTime(times.at(1)), type);
        }
    }
    return result;
}

vorel::GraphicsView *dayView(QWidget *pHolder, int iDay)
{
    // Relies on the holder's views being found in day order; an index past the last view gives
    // null.
    return pHolder->findChildren<vorel::GraphicsView *>().value(iDay);
}

QPoint at(vorel::GraphicsView *pView, int iX)
{
    return pView->mapFromScene(QPointF(iX, 7));
}

void draw(vorel::GraphicsView *pView, int iFromX, int iToX)
{
    QWidget *pViewport = pView->viewport();
    QTest::mousePress(pViewport, Qt::LeftButton, {}, at(pView, iFromX));
    // Multiplying before dividing makes the last move land exactly on iToX: from 10 to 110 the
    // moves go to 43, 76 and 110.
    for (int iStep = 1; iStep <= 3; ++iStep)
        support::moveMouse(pViewport, at(pView, iFromX + (iToX - iFromX) * iStep / 3), Qt::LeftButton);
    QTest::mouseRelease(pViewport, Qt::LeftButton, {}, at(pView, iToX));
}

} // namespace week
