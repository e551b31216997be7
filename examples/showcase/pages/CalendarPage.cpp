/*
 * Fills the calendar page with a row of five month calendars, a row of plain date fields and the
 * picker cards that follow. All dates but one are counted from the fixed sample date, so the page
 * looks the same on any day. Each calendar is created by CalendarRow, which hands it back to be
 * given its own selection mode, range or marks. The first two calendars also rewrite the note
 * below them whenever the user picks something.
 */
#include "Page.h"
#include "SampleData.h"

#include <vorel/Calendar/CalendarEdit.h>
#include <vorel/Calendar/CalendarWidget.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace showcase {
namespace {

// These repeat the theme's "good" and "error" (#3fb97a is 63, 185, 122), so a change of the theme
// does not reach them.
const QColor kRecorded(63, 185, 122);
const QColor kAlarm(229, 83, 75);

QDate today()
{
    return sampleNow().date();
}

/// Continuous recording on most days before today, with alarms on some; nothing on the days the site was down.
void markRecordings(vorel::CalendarWidget *pCalendar)
{
    // Walks 76 days, both ends included. The pattern hangs on the Julian day number, so it is
    // fixed for each date: 2024-06-12 is 2460474, a multiple of 6, and gets an alarm; 2024-06-10
    // leaves 3 when divided by 11 and stays unmarked.
    for (QDate day = today().addDays(-75); day <= today(); day = day.addDays(1)) {
        const qint64 iDay = day.toJulianDay();
        if (iDay % 11 == 3 || iDay % 17 == 5)
            continue;
        pCalendar->SetDayMarkColor(day, iDay % 6 == 0 ? kAlarm : kRecorded);
    }
}

/// The month calendars stand side by side in one card, each with its caption above and a note below.
class CalendarRow
{
public:
    explicit CalendarRow(QWidget *pBody)
        : m_pRow(new QHBoxLayout(pBody))
    {
        m_pRow->setContentsMargins(6, 2, 6, 2);
        m_pRow->setSpacing(18);
    }

    // The stretch has to come after the last calendar to push them all to the left, so the row
    // must be destroyed once all are added and while the layout still exists.
    ~CalendarRow() { m_pRow->addStretch(); }

    // Adds one column and returns its calendar for further setup. The note is made by the caller,
    // who can keep the pointer to update its text; the layout gives it a parent. The name, if any,
    // lets the style sheet address this one calendar.
    vorel::CalendarWidget *add(const QString &strCaption, QLabel *pNote, const QString &strName = {})
    {
        auto *pCalendar = new vorel::CalendarWidget;
        if (!strName.isEmpty())
            pCalendar->setObjectName(strName);
        pCalendar->SetFirstDayOfWeek(Qt::Monday);
        pCalendar->SetSelectedDate(today());

        auto *pCaption = new QLabel(strCaption);
        pCaption->setObjectName("calendarCaption");
        pNote->setWordWrap(true);
        pNote->setFixedWidth(pCalendar->width());
        pNote->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        auto *pColumn = new QVBoxLayout;
        pColumn->setSpacing(4);
        pColumn->addWidget(pCaption);
        pColumn->addWidget(pCalendar);
        // The note takes the spare height, so the calendars stay level whatever the length of
        // their notes.
        pColumn->addWidget(pNote, 1);
        m_pRow->addLayout(pColumn);
        return pCalendar;
    }

private:
    QHBoxLayout *m_pRow = nullptr;
};

void addRecordingDays(CalendarRow &row)
{
    auto *pStatus = makeHint("");
    auto *pCalendar = row.add("Recordings by day", pStatus);
    markRecordings(pCalendar);
    // Reads the answer back from the calendar's own marks, so the marks must be set before the
    // first call. A day without a valid colour counts as not recorded.
    const auto report = [=](const QDate &date) {
        const QColor mark = pCalendar->GetColorByTickType(date);
        const QString strWhat = !mark.isValid()  ? "nothing recorded"
                                : mark == kAlarm ? "recorded, with alarms"
                                                 : "recorded all day";
        pStatus->setText(QString("Main gate, %1: %2").arg(date.toString("yyyy-MM-dd"), strWhat));
    };
    QObject::connect(pCalendar, &vorel::CalendarWidget::SignalClicked, pStatus, report);
    // Fills the note for the preselected day, before any click.
    report(pCalendar->GetSelectedDate());
}

void addRangeSelection(CalendarRow &row)
{
    auto *pStatus = makeHint("");
    auto *pCalendar = row.add("Days to export (drag)", pStatus);
    pCalendar->SetSelectionMode(vorel::CalendarWidget::MultiSelection);
    markRecordings(pCalendar);
    // Nine to two days back is 2024-06-03 to 2024-06-10, so the note starts as "Export 06-03 to
    // 06-10, Loading dock".
    pCalendar->SetSelectedDate(today().addDays(-9), today().addDays(-2));
    const auto report = [=] {
        QDate begin, end;
        pCalendar->GetSelectedDate(begin, end);
        pStatus->setText(QString("Export %1 to %2, Loading dock").arg(begin.toString("MM-dd"), end.toString("MM-dd")));
    };
    QObject::connect(pCalendar, &vorel::CalendarWidget::SignalDateChanged, pStatus, report);
    report();
}

void addRetention(CalendarRow &row)
{
    auto *pCalendar = row.add("Retention period", makeHint("Only the last 30 days are kept; later pages are closed."));
    // The range runs from 2024-05-13 to 2024-06-12, while the marks reach further back than that.
    pCalendar->SetDateRange(today().addDays(-30), today());
    markRecordings(pCalendar);
    // The days that cannot be picked are greyed by the host, in the colours of its theme.
    QTextCharFormat unavailable;
    unavailable.setForeground(QColor(102, 112, 133));
    // Greys 2024-06-13 to 2024-07-27, which covers the rest of this month and most of the next.
    for (QDate day = today().addDays(1); day <= today().addDays(45); day = day.addDays(1))
        pCalendar->SetDateTextFormat(day, unavailable);
}

void addWeekPictures(CalendarRow &row)
{
    // The theme gives this one its pictures behind the day names.
    auto *pCalendar = row.add("This month only", makeHint("Week pictures from the style sheet."), "weekPictures");
    pCalendar->SetOtherDayShown(false);
    pCalendar->SetDayMarkColor(today().addDays(-1), kAlarm);
}

void addDisabled(CalendarRow &row)
{
    auto *pCalendar = row.add("Disabled", makeHint("While the archive is being rebuilt."));
    markRecordings(pCalendar);
    pCalendar->setEnabled(false);
}

void addCalendarEdits(Page *pPage)
{
    QWidget *pBody = pPage->addCard("Calendar edit form", 1, 0, 1, 3);
    // One line of fields: the card keeps that height and leaves the rest of the page to the pickers.
    pBody->parentWidget()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *pRow = new QHBoxLayout(pBody);
    pRow->setContentsMargins(6, 2, 6, 2);
    const auto addEdit = [=](const QString &strLabel, const QString &strText, bool bEnabled) {
        auto *pEdit = new vorel::CalendarEdit;
        // The inner field is reached by its object name, so this depends on the library keeping
        // that name.
        pEdit->findChild<QLineEdit *>("m_lineEditCalendar")->setText(strText);
        pEdit->setEnabled(bEnabled);
        pRow->addWidget(new QLabel(strLabel));
        pRow->addWidget(pEdit);
        pRow->addSpacing(18);
    };
    addEdit("Archive from", today().addDays(-7).toString("yyyy-MM-dd"), true);
    addEdit("Archive to", today().toString("yyyy-MM-dd"), true);
    addEdit("Locked by policy", "2024-01-01", false);
    pRow->addWidget(makeHint("A plain field and button, for forms that open their own picker."), 1);
}

} // namespace

// In pages/calendar/PickerCards.cpp.
void addPickerCards(Page *pPage, int iRow);

// Rows 0 and 1 hold the month calendars and the edit form; the pickers built on them follow from row 2.
void fillCalendarPage(Page *pPage)
{
    {
        // The braces end the row's life before the next card is added, and its destructor then
        // closes the layout with the stretch.
        QWidget *pBody = pPage->addCard("Month calendars", 0, 0, 1, 3);
        pBody->parentWidget()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        CalendarRow row(pBody);
        addRecordingDays(row);
        addRangeSelection(row);
        addRetention(row);
        addWeekPictures(row);
        addDisabled(row);
    }
    addCalendarEdits(pPage);
    addPickerCards(pPage, 2);
}

} // namespace showcase
