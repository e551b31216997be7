#pragma once

#include <QBrush>
#include <QDateTime>

namespace vorel {

/// The zoom levels of the time lines: each names the step between two ticks of the time scale.
///
/// Levels 7 to 9 all show a whole day; from level 10 on each level narrows the shown span (12 h, 6 h, 2 h, 1 h
/// and 12 minutes at level 14). An arrow move shifts the window by one tick step.
enum TimeSliderOneScale : int {
    OneScale12Hours = 7,
    OneScale6Hours = 8,
    OneScale2Hours = 9,
    OneScale1Hour = 10,
    OneScale30Minutes = 11,
    OneScale10Minutes = 12,
    OneScale5Minutes = 13,
    OneScale1Minute = 14,
};

/// The records that a host hands to the time lines and reads back from them.
struct struTimeSliderData
{
    /// One recorded span of a channel, drawn with its brush. The level (motion, alarm, manual...) is the key by
    /// which the level filter shows or hides it; segments of a higher level paint over lower ones.
    struct TimeSegmentParam
    {
        QDateTime begin;
        QDateTime end;
        QBrush brush;
        int level = 0;
    };

    /// One range marked with the marquee, in seconds since the epoch (time_t, fractions possible); begin is
    /// never after end.
    struct SelectedData
    {
        double begin = 0;
        double end = 0;
    };
};

} // namespace vorel
