/*
 * Registers, as its constant is constructed, a case that times 24 month turns of a heavily marked
 * calendar against a plain QCalendarWidget. Each side prepares its calendar untimed, then hands it
 * to the shared turnPages with a callable for its own turning method. The case misses its target
 * above 1.5 times the baseline's cost.
 */
#include "Bench.h"

#include <vorel/Calendar/CalendarWidget.h>

#include <QCalendarWidget>

namespace {

constexpr int kMarkedDays = 3650;
constexpr int kPageTurns = 24;
const QSize kCalendarSize(191, 200);

/// Turns the pages of the two years from March 2020, each with its repaint.
template <typename Calendar, typename Turn>
void turnPages(bench::Run &run, Calendar &calendar, Turn turn)
{
    calendar.resize(kCalendarSize);
    calendar.show();
    // Showing and the first paint stay out of the timed part.
    bench::flushEvents();
    run.time([&] {
        for (int i = 0; i < kPageTurns; ++i) {
            turn();
            // Paints at once; paints requested through update() could merge, leaving fewer than 24
            // to measure.
            calendar.repaint();
        }
        bench::flushEvents();
    });
}

const bench::Comparison turnMarkedPage(
    "Calendar/turn a page with ten years of day marks and two centuries selected", 1.5,
    [](bench::Run &run) {
        vorel::CalendarWidget calendar;
        calendar.SetFirstDayOfWeek(Qt::Monday);
        calendar.SetSelectionMode(vorel::CalendarWidget::MultiSelection);
        calendar.SetSelectedDate(QDate(1900, 1, 1), QDate(2100, 12, 31));
        const QDate firstRecording(2015, 1, 1);
        // The marks run to 28 December 2024, so they cover each month turned to.
        for (int i = 0; i < kMarkedDays; ++i)
            calendar.SetDayMarkColor(firstRecording.addDays(i), i % 5 ? QColor(0, 160, 90) : QColor(220, 60, 40));
        calendar.SetCurrentYearMonth(2020, 3);
        turnPages(run, calendar, [&] { calendar.ShowNextMonth(); });
        // 24 months on from March 2020.
        run.check(calendar.GetYearShown() == 2022 && calendar.GetMonthShown() == 3, "the pages were not turned");
    },
    [](bench::Run &run) {
        QCalendarWidget calendar;
        calendar.setFirstDayOfWeek(Qt::Monday);
        calendar.setCurrentPage(2020, 3);
        turnPages(run, calendar, [&] { calendar.showNextMonth(); });
        run.check(calendar.yearShown() == 2022 && calendar.monthShown() == 3, "the pages were not turned");
    });

} // namespace
