#pragma once

namespace vorel {

/// Plain values shared by the month calendars.
struct struCalendarData
{
    /// What the row above the days shows. Values outside these three behave like EmptyDayNames.
    enum HorizontalHeaderFormat : int {
        /// No row of day names: the page is six rows of days.
        NoHeader = 0,
        /// One letter per day, or the locale's shortest name where that is not one letter of a longer one.
        SingleLetterDayNames = 1,
        /// The row is there, but its cells are blank; the host may paint its week pixmaps there.
        EmptyDayNames = 2,
    };
};

} // namespace vorel
