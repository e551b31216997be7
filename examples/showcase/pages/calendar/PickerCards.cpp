/*
 * Builds three cards of date and time pickers: single edits, pickers that open in windows of their
 * own, and range edits. Apart from a few fixed dates, the values are offsets from sampleNow(). The
 * scenes work from the outside, as a user would: they click an arrow or a button, then look up the
 * popup and its parts by type or object name, so the click has to come before the lookup.
 * markRecordedDays supplies the same pattern of days to the playback range and to the alarm
 * search.
 */
#include "Page.h"
#include "SampleData.h"

#include <vorel/Calendar/BeginEndCalendarWidget.h>
#include <vorel/Calendar/CalendarTimeWidget.h>
#include <vorel/Calendar/CalendarWidget.h>
#include <vorel/Calendar/DateEdit.h>
#include <vorel/Calendar/DateTimeEdit.h>
#include <vorel/Calendar/RangeDateEdit.h>
#include <vorel/Calendar/RangeDateTimeEdit.h>
#include <vorel/Calendar/TimeEdit.h>
#include <vorel/Calendar/YearMonthDayEdit.h>
#include <vorel/Controls/IconButton.h>

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

namespace showcase {
namespace {

// The two colours also tell the kinds of day apart, since alarmPeriod picks its days by comparing
// with kAlarm. They must stay different.
const QColor kRecorded(63, 185, 122);
const QColor kAlarm(229, 83, 75);

QDateTime now()
{
    return sampleNow();
}

// Every calendar of a picker starts its weeks on Monday, as the rest of the page does.
void mondayFirst(QWidget *pPicker)
{
    // The search goes through all levels, so it reaches both calendars of a begin and end picker.
    // It finds only calendars that already exist, which is why popups are treated after they open.
    for (vorel::CalendarWidget *pCalendar : pPicker->findChildren<vorel::CalendarWidget *>())
        pCalendar->SetFirstDayOfWeek(Qt::Monday);
}

// Opens the drop-down of a date edit by its arrow, as a user does.
void clickArrow(QDateTimeEdit *pEdit)
{
    // A date edit with a calendar popup is drawn as a combo box, so the style is asked for the
    // arrow of one.
    QStyleOptionComboBox option;
    option.initFrom(pEdit);
    const QRect arrow = pEdit->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, pEdit);
    click(pEdit, arrow.center());
    // The popup is a direct child of the edit that is also a window. This filter leaves out the
    // edit's inner widgets.
    for (QWidget *pChild : pEdit->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (pChild->isWindow())
            mondayFirst(pChild);
    }
}

QWidget *calendarButton(vorel::FancyLineEdit *pEdit)
{
    // Uses the position constant as an index into the buttons found, so it relies on the edit
    // having created them in that order. The result is null if there are too few.
    return pEdit->findChildren<vorel::IconButton *>().value(vorel::FancyLineEdit::Right);
}

QWidget *rangePopup(QWidget *pEdit)
{
    // Null as long as the edit has no child of this name, so callers click the calendar button
    // first.
    return pEdit->findChild<QWidget *>("BeginEndCalendarWidgetClassUi");
}

// Clicks into a time field in front of the character at iPos, where its grid opens.
void clickTime(QWidget *pOwner, const char *szField, int iPos)
{
    auto *pField = pOwner->findChild<vorel::TimeEdit *>(szField);
    auto *pLine = pField->findChild<QLineEdit *>();
    // Moves right pixel by pixel to the first spot whose cursor position lies beyond iPos. In a
    // text such as "00:00", iPos 3 stops at position 4, on the first minute digit. If the text has
    // no such position, the field's width ends the scan.
    const int iY = pLine->height() / 2;
    int iX = 0;
    while (iX < pLine->width() && pLine->cursorPositionAt(QPoint(iX, iY)) <= iPos)
        ++iX;
    click(pLine, QPoint(iX, iY));
}

// Days with footage in the last weeks, alarms on some.
template <class Mark>
void markRecordedDays(Mark mark)
{
    // Covers 61 days, today included. The Julian day number ties the pattern to the date itself:
    // day 2460000 leaves 3 when divided by 9 and is a multiple of 5, so it gets the alarm colour,
    // while day 2460001 leaves 4 and is skipped.
    for (QDate day = now().date().addDays(-60); day <= now().date(); day = day.addDays(1)) {
        const qint64 iDay = day.toJulianDay();
        if (iDay % 9 != 4)
            mark(day, iDay % 5 == 0 ? kAlarm : kRecorded);
    }
}

void addSingleEdits(Page *pPage, int iRow)
{
    QWidget *pBody = pPage->addCard("Clip start and birthdays", iRow, 0);
    // Wide enough for a date and a time with their seconds.
    pBody->setMinimumWidth(300);
    QFormLayout *pForm = makeForm(pBody);

    auto *pClipStart = new vorel::DateTimeEdit(now().addSecs(-3 * 3600));
    // A date edit pulls a value outside its range back to the limit. Three hours ago lies well
    // inside these 30 days, so the start stays as given.
    pClipStart->setDateRange(now().date().addDays(-30), now().date());
    pForm->addRow(cameraName(0), pClipStart);

    auto *pLocked = new vorel::DateTimeEdit(now().addDays(-2));
    pLocked->setEnabled(false);
    pForm->addRow("Archived", pLocked);

    auto *pInstalled = new vorel::YearMonthDayEdit(QDate(2019, 4, 23));
    pInstalled->setDisplayFormat("yyyy-MM-dd");
    pForm->addRow("Installed", pInstalled);
    auto *pService = new vorel::DateEdit;
    pService->setDate(QDate(2025, 9, 1));
    pService->setDisplayFormat("yyyy-MM-dd");
    pForm->addRow("Next service", pService);

    auto *pPatrol = new vorel::TimeEdit(QTime(22, 30, 0));
    pForm->addRow("Night patrol", pPatrol);
    pForm->addRow(makeHint("Click the hour or the minutes of a time to pick from a grid."));

    pPage->addScene("date-time-popup", [=] { clickArrow(pClipStart); });
    pPage->addScene("year-month-day-popup", [=] { clickArrow(pInstalled); });
}

void addRangeEdits(Page *pPage, int iRow)
{
    QWidget *pBody = pPage->addCard("Export and playback ranges", iRow, 2);
    QFormLayout *pForm = makeForm(pBody);

    auto *pExport = new vorel::RangeDateEdit;
    // Seven whole days, ending yesterday.
    pExport->SetDateRange(now().date().addDays(-7), now().date().addDays(-1));
    pForm->addRow("Export days", pExport);

    auto *pPlayback = new vorel::RangeDateTimeEdit;
    pPlayback->setDateTimeRange(QDateTime(now().date().addDays(-2), QTime(8, 0)),
                                QDateTime(now().date(), QTime(18, 30)));
    // Puts the cursor at the front, so that a text wider than the field shows its beginning.
    pPlayback->setCursorPosition(0);
    // Each end of the range has a calendar of its own, so each mark is set twice.
    markRecordedDays([=](const QDate &day, const QColor &color) {
        pPlayback->setBeginCalendarDayMarkColor(day, color);
        pPlayback->setEndCalendarDayMarkColor(day, color);
    });
    pForm->addRow(cameraName(1), pPlayback);

    auto *pUnused = new vorel::RangeDateEdit;
    pUnused->setEnabled(false);
    pForm->addRow("No footage", pUnused);

    auto *pStatus = new QLabel("Up to seven days can be played back at once.");
    pStatus->setWordWrap(true);
    // Connected after the range was set above, so the label keeps its opening text until the range
    // changes.
    QObject::connect(pPlayback, &vorel::RangeDateTimeEdit::signalDataTimeChanged, pStatus,
                     [=](const QDateTime &begin, const QDateTime &end) {
                         // Passing the three strings in one arg() call fills the markers in a
                         // single pass, so a percent sign in the camera name is not taken for a
                         // marker.
                         pStatus->setText(
                             QString("Playing %1 from %2 to %3")
                                 .arg(cameraName(1), begin.toString("MM-dd hh:mm"), end.toString("MM-dd hh:mm")));
                     });
    pForm->addRow(pStatus);

    pPage->addScene("range-date-popup", [=] {
        // mondayFirst uses the popup without a null check, so the click that opens it has to come
        // first.
        click(calendarButton(pExport));
        mondayFirst(rangePopup(pExport));
    });
    pPage->addScene("range-date-time-popup", [=] {
        click(calendarButton(pPlayback));
        mondayFirst(rangePopup(pPlayback));
    });
    pPage->addScene("range-end-hour-grid", [=] {
        click(calendarButton(pPlayback));
        mondayFirst(rangePopup(pPlayback));
        clickTime(rangePopup(pPlayback), "m_pEndTimeEdit", 0);
    });
    pPage->addScene("range-refused", [=] {
        click(calendarButton(pPlayback));
        QWidget *pPopup = rangePopup(pPlayback);
        mondayFirst(pPopup);
        // An end before the begin: Confirm refuses it through the toast.
        auto *pEnd = pPopup->findChild<vorel::CalendarWidget *>("m_pEndCalendarWidget");
        // The range was set to begin two days ago, so three days ago is one day too early for an
        // end.
        pEnd->SetSelectedDate(now().date().addDays(-3));
        click(pPopup->findChild<QWidget *>("m_pConfirmBtn"));
    });
}

// A window of its own for a picker that a host form would embed: the page has no room for it.
QWidget *pickerWindow(Page *pPage, const QString &strTitle, QWidget *pPicker, QLabel *pStatus)
{
    // The window flag makes this a separate window although the page is its parent, so it is
    // destroyed with the page and stays hidden until show(). The picker and the label get their
    // parent from the layout.
    auto *pWindow = new QWidget(pPage, Qt::Window);
    pWindow->setObjectName("card");
    pWindow->setWindowTitle(strTitle);
    auto *pLayout = new QVBoxLayout(pWindow);
    pLayout->addWidget(pPicker, 0, Qt::AlignHCenter);
    pLayout->addWidget(pStatus);
    mondayFirst(pPicker);
    return pWindow;
}

QWidget *snapshotTime(Page *pPage)
{
    auto *pPicker = new vorel::CalendarTimeWidget;
    pPicker->SetDateRange(now().date().addDays(-60), now().date());
    pPicker->SetDateTime(QDateTime(now().date().addDays(-1), QTime(14, 35, 20)));
    auto *pStatus = new QLabel(QString("%1: no snapshot time chosen").arg(cameraName(2)));
    // Connected after SetDateTime, so the preset time is not reported and the label says that
    // nothing is chosen until the user picks.
    QObject::connect(pPicker, &vorel::CalendarTimeWidget::SignalDateChanged, pStatus, [=](const QDateTime &dt) {
        pStatus->setText(QString("%1: snapshot at %2").arg(cameraName(2), dt.toString("yyyy-MM-dd hh:mm:ss")));
    });
    return pickerWindow(pPage, "Snapshot time", pPicker, pStatus);
}

QWidget *alarmPeriod(Page *pPage)
{
    // The second argument asks for times beside the dates; reportDays leaves the defaults and
    // shows dates only.
    auto *pPeriod = new vorel::BeginEndCalendarWidget(nullptr, true, {});
    markRecordedDays([=](const QDate &day, const QColor &color) {
        // Days with footage but no alarm are left unmarked here, unlike in the playback range.
        if (color == kAlarm) {
            pPeriod->SetBeginCalendarDayMarkColor(day, color);
            pPeriod->SetEndCalendarDayMarkColor(day, color);
        }
    });
    // From midnight five days ago to the last minute of today, which makes six calendar days.
    pPeriod->SetDateTime(QDateTime(now().date().addDays(-5), QTime(0, 0)), QDateTime(now().date(), QTime(23, 59)));
    auto *pStatus = new QLabel(QString("Alarms of %1 and %2").arg(siteNames().value(0), siteNames().value(1)));
    QObject::connect(pPeriod, &vorel::BeginEndCalendarWidget::SignalDateTimeChanged, pStatus,
                     [=](const QDateTime &begin, const QDateTime &end) {
                         pStatus->setText(
                             QString("Searching alarms from %1 to %2")
                                 .arg(begin.toString("yyyy-MM-dd hh:mm"), end.toString("yyyy-MM-dd hh:mm")));
                     });
    return pickerWindow(pPage, "Alarm search period", pPeriod, pStatus);
}

QWidget *reportDays(Page *pPage)
{
    auto *pPicker = new vorel::BeginEndCalendarWidget;
    // Both ends count, so this preset covers eight days.
    pPicker->SetDate(now().date().addDays(-14), now().date().addDays(-7));
    auto *pStatus = new QLabel("Dates only: a report covers at least two days.");
    pStatus->setObjectName("hint");
    return pickerWindow(pPage, "Report days", pPicker, pStatus);
}

void addEmbeddedPickers(Page *pPage, int iRow)
{
    QWidget *pBody = pPage->addCard("Pickers for the host's forms", iRow, 1);
    auto *pLayout = new QVBoxLayout(pBody);
    // The windows are built once, up front. The openers and the scenes below show the same
    // instances, so a picker keeps its values between openings.
    QWidget *pSnapshot = snapshotTime(pPage);
    QWidget *pAlarms = alarmPeriod(pPage);
    QWidget *pReport = reportDays(pPage);
    pLayout->addWidget(pPage->addOpener("snapshot-time", "Snapshot time…", [=] { pSnapshot->show(); }));
    pLayout->addWidget(pPage->addOpener("alarm-period", "Alarm search period…", [=] { pAlarms->show(); }));
    pLayout->addWidget(pPage->addOpener("report-days", "Report days…", [=] { pReport->show(); }));
    pLayout->addWidget(makeHint("A calendar with time, and begin and end calendars with and without time."));
    pLayout->addStretch();

    pPage->addScene("snapshot-hour-grid", [=] {
        // The window is shown first because clickTime measures the time field and needs it laid
        // out.
        pSnapshot->show();
        clickTime(pSnapshot, "m_pTimeEdit", 0);
    });
    pPage->addScene("alarm-period-minute-grid", [=] {
        pAlarms->show();
        // The begin time was set to 00:00, and position 3 is the first digit after "00:".
        clickTime(pAlarms, "m_pBeginTimeEdit", 3);
    });
}

} // namespace

// The three cards share the row iRow and fill columns 0, 1 and 2 in the order of these calls.
void addPickerCards(Page *pPage, int iRow)
{
    addSingleEdits(pPage, iRow);
    addEmbeddedPickers(pPage, iRow);
    addRangeEdits(pPage, iRow);
}

} // namespace showcase
