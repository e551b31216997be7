/*
 * Registers a factory for each calendar, date and time widget during static initialisation,
 * through one Registration object. The widgets are built later, when a factory is called with a
 * parent and a flag for empty or filled. Classes whose filled form takes other constructor
 * arguments have a full factory here; the rest go through plain or filledBy. The filled forms
 * share the fixed dates below, so changing one shifts the data of several widgets.
 */
#include "RandomInputFill.h"

#include <vorel/Calendar/BeginEndCalendarWidget.h>
#include <vorel/Calendar/CalendarEdit.h>
#include <vorel/Calendar/CalendarTimeWidget.h>
#include <vorel/Calendar/CalendarWidget.h>
#include <vorel/Calendar/DateEdit.h>
#include <vorel/Calendar/DateTimeEdit.h>
#include <vorel/Calendar/RangeDateEdit.h>
#include <vorel/Calendar/RangeDateTimeEdit.h>
#include <vorel/Calendar/TimeEdit.h>
#include <vorel/Calendar/YearMonthDayEdit.h>

using namespace vorel;
using namespace randominput;

namespace {

// A fortnight of recordings, fixed so that a seed replays the same pages.
const QDate g_first(2026, 3, 2);
// Both ends count: 2 to 15 March is 14 days.
const QDate g_last(2026, 3, 15);
const QDateTime g_begin(g_first, QTime(8, 15, 0));
// Falls on 5 March, inside the fortnight, so ranges that reach g_last also hold this end time.
const QDateTime g_end(g_first.addDays(3), QTime(17, 45, 30));

/// Recorded days in green, days with alarms in red.
template <typename Mark>
void markRecordedDays(Mark mark)
{
    // Steps from 2 March by two days, so it marks 2, 4, 6, 8, 10, 12 and 14 March and passes over
    // the 15th. Days divisible by three, the 6th and 12th, come out red and the other five green.
    for (QDate day = g_first; day <= g_last; day = day.addDays(2))
        mark(day, day.day() % 3 == 0 ? QColor(Qt::red) : QColor(Qt::green));
}

const Registration calendar({
    {"BeginEndCalendarWidget",
     [](QWidget *pParent, bool bFilled) -> QWidget * {
         if (!bFilled)
             return new BeginEndCalendarWidget(pParent);
         auto *pWidget = new BeginEndCalendarWidget(pParent, true, {});
         // Allows 2 January to 15 March, which holds both g_begin and g_end and leaves earlier
         // months to page through.
         pWidget->SetDateTimeRange(QDateTime(g_first.addMonths(-2), QTime(0, 0)), QDateTime(g_last, QTime(23, 59)));
         pWidget->SetDateTime(g_begin, g_end);
         markRecordedDays([pWidget](const QDate &day, const QColor &color) {
             pWidget->SetBeginCalendarDayMarkColor(day, color);
             pWidget->SetEndCalendarDayMarkColor(day, color);
         });
         return pWidget;
     }},
    plain<CalendarEdit>("CalendarEdit"),
    filledBy<CalendarTimeWidget>("CalendarTimeWidget",
                                 [](CalendarTimeWidget *p) {
                                     p->SetDateRange(g_first.addMonths(-1), g_last);
                                     p->SetDateTime(g_begin);
                                 }),
    filledBy<CalendarWidget>("CalendarWidget",
                             [](CalendarWidget *p) {
                                 p->SetSelectionMode(CalendarWidget::MultiSelection);
                                 p->SetDateRange(g_first.addMonths(-3), g_last.addMonths(1));
                                 // Selects 5 to 11 March, which overlaps the marks on the 6th, 8th
                                 // and 10th, so selected days appear both with and without a mark.
                                 p->SetSelectedDate(g_first.addDays(3), g_first.addDays(9));
                                 p->SetFirstDayOfWeek(Qt::Monday);
                                 markRecordedDays(
                                     [p](const QDate &day, const QColor &color) { p->SetDayMarkColor(day, color); });
                             }),
    filledBy<DateEdit>("DateEdit",
                       [](DateEdit *p) {
                           p->setDateRange(g_first, g_last);
                           p->setDate(g_first.addDays(4));
                       }),
    {"DateTimeEdit",
     [](QWidget *pParent, bool bFilled) -> QWidget * {
         if (!bFilled)
             return new DateTimeEdit(pParent);
         auto *pEdit = new DateTimeEdit(g_begin, pParent);
         // The lower limit is midnight rather than g_begin, so the initial 08:15 can still be
         // moved earlier on the first day.
         pEdit->setDateTimeRange(QDateTime(g_first, QTime(0, 0)), QDateTime(g_last, QTime(23, 59, 59)));
         return pEdit;
     }},
    filledBy<RangeDateEdit>("RangeDateEdit", [](RangeDateEdit *p) { p->SetDateRange(g_first, g_first.addDays(5)); }),
    filledBy<RangeDateTimeEdit>("RangeDateTimeEdit",
                                [](RangeDateTimeEdit *p) {
                                    p->setDateTimeRange(g_begin, g_end);
                                    markRecordedDays([p](const QDate &day, const QColor &color) {
                                        p->setBeginCalendarDayMarkColor(day, color);
                                        p->setEndCalendarDayMarkColor(day, color);
                                    });
                                }),
    {"TimeEdit",
     [](QWidget *pParent, bool bFilled) -> QWidget * {
         return bFilled ? new TimeEdit(QTime(8, 30, 15), pParent) : new TimeEdit(pParent);
     }},
    {"YearMonthDayEdit",
     [](QWidget *pParent, bool bFilled) -> QWidget * {
         if (!bFilled)
             return new YearMonthDayEdit(pParent);
         // Starts on 8 March, within the range of 2 February to 15 March set next.
         auto *pEdit = new YearMonthDayEdit(g_first.addDays(6), pParent);
         pEdit->setDateRange(g_first.addMonths(-1), g_last);
         return pEdit;
     }},
});

} // namespace
