/*
 * Builds, merges and searches template weeks held as maps from day index to periods.
 */
#include "Schedule/WeekTemplates.h"

#include <algorithm>
#include <iterator>

namespace vorel::detail {

WeekTemplate emptyWeek(int iDayCount)
{
    WeekTemplate week;
    for (int iDay = 0; iDay < iDayCount; ++iDay)
        week.insert(iDay, {});
    return week;
}

void mergeWeek(WeekTemplate &target, const WeekTemplate &source, int iDayCount)
{
    // With source days 0, 2 and 9 and iDayCount 8, pastLast is day 9 and iLastDay is 2, so days 0
    // to 2 are written and day 1 becomes empty.
    const auto pastLast = source.lowerBound(iDayCount);
    if (pastLast == source.cbegin())
        return;
    const int iLastDay = std::prev(pastLast).key();
    for (int iDay = 0; iDay <= iLastDay; ++iDay)
        target[iDay] = source.value(iDay);
}

// A week without any day counts as empty too.
bool hasNoPeriods(const WeekTemplate &week)
{
    return std::all_of(week.cbegin(), week.cend(), [](const std::vector<ScheduleData> &day) { return day.empty(); });
}

int firstEmptyWeek(const QList<WeekTemplate> &weeks, int iFirst, int iLast)
{
    for (int i = std::max(iFirst, 0); i <= iLast && i < weeks.size(); ++i) {
        if (hasNoPeriods(weeks.at(i)))
            return i;
    }
    return -1;
}

} // namespace vorel::detail
