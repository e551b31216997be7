#pragma once

#include <vorel/Schedule/ScheduleData.h>

#include <QList>
#include <QMap>

#include <vector>

namespace vorel::detail {

/// A week of periods by day index: 0 Monday ... 6 Sunday, 7 Holiday.
using WeekTemplate = QMap<int, std::vector<ScheduleData>>;

/// Days 0 to iDayCount - 1, all empty.
WeekTemplate emptyWeek(int iDayCount);

/// Copies the days of `source` from 0 up to its highest day below iDayCount into `target`: a day missing in
/// between becomes empty, the days after it keep what they had. An empty `source` changes nothing.
void mergeWeek(WeekTemplate &target, const WeekTemplate &source, int iDayCount);

bool hasNoPeriods(const WeekTemplate &week);

/// The first index from iFirst to iLast whose week has no periods, or -1.
int firstEmptyWeek(const QList<WeekTemplate> &weeks, int iFirst, int iLast);

} // namespace vorel::detail
