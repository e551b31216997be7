/*
 * Tests the calendar widget that picks a period, with and without times. The tests drive it as a
 * user would, through clicks on days, buttons and time fields found by object name, and then
 * compare dates, labels, toast texts and the logged signals as strings. Range supplies a shown
 * widget and short names for its parts. The table-driven tests cover the confirm button, and the
 * others cover picks, month changes, page labels and the time popups.
 */
#include "PickerInput.h"
#include "Support/Input.h"
#include "Support/SignalLog.h"
#include "Support/TestMain.h"
#include "Support/Toast.h"

#include <vorel/Calendar/BeginEndCalendarWidget.h>
#include <vorel/Calendar/CalendarWidget.h>
#include <vorel/Calendar/TimeEdit.h>

#include <QAbstractScrollArea>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// Compared with the toast word for word, so a change to the message in the widget has to be made
// here as well.
const QString kRefusal = "The start time should be earlier than the end time.";

// Shows the widget on construction, because clicks and visibility checks need it on screen. The
// accessors look children up by object name and use the result unchecked, so renaming a child
// breaks the tests at run time, not at compile time.
struct Range
{
    explicit Range(bool bWithTime)
        : widget(nullptr, bWithTime, {})
    {
        // A fixed first weekday keeps the place of each day in the grid independent of the locale.
        begin()->SetFirstDayOfWeek(Qt::Monday);
        end()->SetFirstDayOfWeek(Qt::Monday);
        widget.show();
    }

    vorel::CalendarWidget *begin() { return widget.findChild<vorel::CalendarWidget *>("m_pBeginCalendarWidget"); }
    vorel::CalendarWidget *end() { return widget.findChild<vorel::CalendarWidget *>("m_pEndCalendarWidget"); }
    vorel::TimeEdit *time(const char *szName) { return widget.findChild<vorel::TimeEdit *>(szName); }
    QString label(const char *szName) { return widget.findChild<QLabel *>(szName)->text(); }
    // Joins both month labels, begin first, so that one comparison covers the pair, as in "2020.02
    // 2020.03".
    QString labels() { return label("m_pMonthLabelBegin") + " " + label("m_pMonthLabelEnd"); }
    void click(const char *szButton)
    {
        QTest::mouseClick(widget.findChild<QAbstractButton *>(szButton), Qt::LeftButton);
    }

    vorel::BeginEndCalendarWidget widget;
};

} // namespace

class BeginEndCalendarTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void isBuiltForTwoCalendars();
    void confirmsDatesOnlyWhenChangedAndInOrder_data();
    void confirmsDatesOnlyWhenChangedAndInOrder();
    void confirmsTimesOnlyWhenBeginIsEarlier_data();
    void confirmsTimesOnlyWhenBeginIsEarlier();
    void relaysEveryPickAtOnce();
    void beginMonthButtonRestartsThePeriod();
    void monthLabelsNameTheShownPages();
    void timeFieldsKeepOneGridOpen();
};

void BeginEndCalendarTest::init()
{
    // Texts that depend on the locale would otherwise follow the settings of the machine that runs
    // the tests.
    QLocale::setDefault(QLocale::c());
}

void BeginEndCalendarTest::cleanup()
{
    // A toast left over from one test or data row could otherwise be read by the next one.
    support::dropToasts();
}

void BeginEndCalendarTest::isBuiltForTwoCalendars()
{
    vorel::BeginEndCalendarWidget widget;
    QCOMPARE(widget.objectName(), "BeginEndCalendarWidgetClassUi");
    QCOMPARE(widget.width(), 412);
    QCOMPARE(widget.findChild<QLabel *>("m_pLabelToday")->text(),
             "Today: " + QDate::currentDate().toString("yyyy.MM.dd"));
    widget.show();
    // isHidden() looks at the widget's own flag, so it proves that the frame itself was hidden and
    // not merely a parent.
    QVERIFY(widget.findChild<QWidget *>("m_pBeginTimeBgFrame")->isHidden());
    QVERIFY(widget.findChild<QWidget *>("m_pEndTimeBgFrame")->isHidden());
    QVERIFY(!widget.findChild<vorel::CalendarWidget *>("m_pBeginCalendarWidget")->IsHeaderVisible());
    // The time row can be switched on after the widget has been shown.
    widget.SetWithTime();
    QVERIFY(widget.findChild<QWidget *>("m_pBeginTimeBgFrame")->isVisible());
    QVERIFY(widget.findChild<QWidget *>("m_pEndTimeBgFrame")->isVisible());

    // The flags alone make a popup of it, not a widget with time.
    vorel::BeginEndCalendarWidget popup(&widget, Qt::Popup);
    QVERIFY(popup.isWindow());
    popup.show();
    QVERIFY(popup.findChild<QWidget *>("m_pBeginTimeBgFrame")->isHidden());
}

void BeginEndCalendarTest::confirmsDatesOnlyWhenChangedAndInOrder_data()
{
    QTest::addColumn<int>("beginDay");
    QTest::addColumn<int>("endDay");
    QTest::addColumn<QString>("emitted");
    QTest::addColumn<QString>("toast");

    // An empty toast column means that no refusal is expected. The confirm signal is expected in
    // all four rows, even when the period is refused.
    QTest::newRow("unchanged") << 1 << 5 << "SignalClickedConfirmBtn"
                               << "";
    QTest::newRow("end moved") << 1 << 7 << "SignalDateChanged(2020-03-01,2020-03-07) SignalClickedConfirmBtn"
                               << "";
    // Begin and end on the same day count as refused, so the begin must be strictly earlier.
    QTest::newRow("one day") << 5 << 5 << "SignalClickedConfirmBtn" << kRefusal;
    QTest::newRow("reversed") << 9 << 5 << "SignalClickedConfirmBtn" << kRefusal;
}

void BeginEndCalendarTest::confirmsDatesOnlyWhenChangedAndInOrder()
{
    QFETCH(int, beginDay);
    QFETCH(int, endDay);
    QFETCH(QString, emitted);
    QFETCH(QString, toast);

    Range range(false);
    range.widget.SetDate(QDate(2020, 3, 1), QDate(2020, 3, 5));
    // Days 1 and 5 are already set, so the "unchanged" row makes no pick at all.
    if (beginDay != 1)
        pickers::clickDay(range.begin(), beginDay);
    if (endDay != 5)
        pickers::clickDay(range.end(), endDay);
    // The log starts after the picks, since each pick sends SignalDateChanged by itself and would
    // blur what the confirm button adds.
    support::SignalLog log(&range.widget, {"SignalDateChanged", "SignalClickedConfirmBtn"});
    range.click("m_pConfirmBtn");
    QCOMPARE(log.take(), emitted);
    QCOMPARE(support::toastText(), toast);
}

void BeginEndCalendarTest::confirmsTimesOnlyWhenBeginIsEarlier_data()
{
    QTest::addColumn<QTime>("endTime");
    QTest::addColumn<QString>("emitted");
    QTest::addColumn<QString>("toast");

    // Begin and end are both 10:00 here and still pass without a toast, because the order is not
    // objected to when nothing was changed.
    QTest::newRow("unchanged") << QTime(10, 0) << "SignalClickedConfirmBtn"
                               << "";
    // Both times become 9:00: the same equality as above, but now after a change, and so refused.
    QTest::newRow("equal after a change") << QTime(9, 0) << "SignalClickedConfirmBtn" << kRefusal;
    // One second is enough to count as later, and the signal carries both values down to the
    // milliseconds.
    QTest::newRow("a second later") << QTime(9, 0, 1)
                                    << "SignalDateTimeChanged(2020-03-01T09:00:00.000,2020-03-01T09:00:01.000) "
                                       "SignalClickedConfirmBtn"
                                    << "";
}

void BeginEndCalendarTest::confirmsTimesOnlyWhenBeginIsEarlier()
{
    QFETCH(QTime, endTime);
    QFETCH(QString, emitted);
    QFETCH(QString, toast);

    Range range(true);
    range.widget.SetDateTime(QDateTime(QDate(2020, 3, 1), QTime(10, 0)), QDateTime(QDate(2020, 3, 1), QTime(10, 0)));
    if (endTime != QTime(10, 0)) {
        // The begin moves an hour back, so that "equal" is a change.
        range.time("m_pBeginTimeEdit")->setTime(QTime(9, 0));
        range.time("m_pEndTimeEdit")->setTime(endTime);
    }
    support::SignalLog log(&range.widget, {"SignalDateTimeChanged", "SignalClickedConfirmBtn"});
    range.click("m_pConfirmBtn");
    QCOMPARE(log.take(), emitted);
    QCOMPARE(support::toastText(), toast);
}

void BeginEndCalendarTest::relaysEveryPickAtOnce()
{
    Range range(false);
    range.widget.SetDate(QDate(2020, 3, 1), QDate(2020, 3, 5));
    support::SignalLog log(&range.widget, {"SignalDateChanged"});
    pickers::clickDay(range.end(), 12);
    // The signal comes without a confirm and names the picked day in both arguments. The period's
    // real begin shows up in the confirm signal, as in the "end moved" row.
    QCOMPARE(log.take(), "SignalDateChanged(2020-03-12,2020-03-12)");
}

void BeginEndCalendarTest::beginMonthButtonRestartsThePeriod()
{
    Range range(false);
    range.widget.SetDate(QDate(2020, 1, 31), QDate(2020, 3, 5));
    support::SignalLog log(&range.widget, {"SignalYearMonthChanged"});
    range.click("m_pNextMonthBegin");
    // 31 January moves to 29 February, the last day of that month in the leap year 2020, and the
    // end is pulled back from 5 March to the same day.
    QCOMPARE(range.widget.GetSelectedBeginDate(), QDate(2020, 2, 29));
    QCOMPARE(range.widget.GetSelectedEndDate(), QDate(2020, 2, 29));
    QCOMPARE(range.labels(), "2020.02 2020.02");
    // The same year and month are expected twice, as both calendars change to February.
    QCOMPARE(log.take(), "SignalYearMonthChanged(2020,2) SignalYearMonthChanged(2020,2)");

    range.click("m_pNextMonthEnd");
    QCOMPARE(range.widget.GetSelectedBeginDate(), QDate(2020, 2, 29));
    // The button on the end side moves the end alone, from 29 February to 29 March; the begin
    // stays.
    QCOMPARE(range.widget.GetSelectedEndDate(), QDate(2020, 3, 29));
    QCOMPARE(range.labels(), "2020.02 2020.03");
    // Folds year and month into one number, 2020 * 100 + 3, so a single comparison checks both.
    QCOMPARE(range.widget.GetEndYearShown() * 100 + range.widget.GetEndMonthShown(), 202003);
}

void BeginEndCalendarTest::monthLabelsNameTheShownPages()
{
    Range range(false);
    range.widget.SetDate(QDate(2020, 3, 1), QDate(2020, 3, 5));
    QCOMPARE(range.labels(), "2020.03 2020.03");

    auto *pView = range.begin()->findChild<QAbstractScrollArea *>("m_pView");
    // The wheel turns the begin page forward one month without a pick; its label has to follow
    // while the end label stays.
    support::turnWheel(pView->viewport(), QPoint(50, 80), -1);
    QCOMPARE(range.labels(), "2020.04 2020.03");

    // Bounds that move the pages.
    range.widget.SetDateRange(QDate(2020, 6, 1), QDate(2020, 8, 31));
    // The pages stood at April and March, both before the new lower bound, so both move to June.
    QCOMPARE(range.labels(), "2020.06 2020.06");

    // A clamped date.
    range.widget.SetDate(QDate(2019, 1, 1), QDate(2021, 1, 1));
    // 1 January 2019 is raised to 1 June 2020 and 1 January 2021 is lowered to 31 August 2020,
    // which puts the pages at June and August.
    QCOMPARE(range.labels(), "2020.06 2020.08");
}

void BeginEndCalendarTest::timeFieldsKeepOneGridOpen()
{
    Range range(true);
    range.widget.SetDateTime(QDateTime(QDate(2020, 3, 1), QTime(8, 0)), QDateTime(QDate(2020, 3, 2), QTime(18, 30)));
    // Lists the visible time popups as name@x. The x position tells a popup under the begin field
    // from one of the same name under the end field.
    const auto shown = [&range] {
        QStringList names;
        for (QWidget *pChild : range.widget.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (pChild->isVisible() && pChild->objectName().contains("TimeEditPopupClass"))
                names << pChild->objectName() + "@" + QString::number(pChild->x());
        }
        return names;
    };

    pickers::clickTimeText(range.time("m_pBeginTimeEdit"), 0);
    QCOMPARE(shown().size(), 1);
    // Kept with its position, to check further down that the begin field opens its hour grid at
    // the same place again.
    const QString strBeginHour = shown().first();
    QVERIFY(strBeginHour.startsWith("HourTimeEditPopupClass"));

    pickers::clickTimeText(range.time("m_pEndTimeEdit"), 3);
    // Still one popup: opening the minute grid of the end field has closed the hour grid of the
    // begin field.
    QCOMPARE(shown().size(), 1);
    QVERIFY(shown().first().startsWith("MinuteTimeEditPopupClass"));
    // The grid opens with the minute of 18:30 selected. Pressing 45 then changes the end to 18:45
    // and must leave the begin at 8:00.
    QCOMPARE(pickers::selectedCell(pickers::shownGrid(&range.widget, "MinuteTimeEditPopupClass")), "30");
    pickers::pressCell(pickers::shownGrid(&range.widget, "MinuteTimeEditPopupClass"), "45");
    QCOMPARE(range.time("m_pEndTimeEdit")->time(), QTime(18, 45));
    QCOMPARE(range.time("m_pBeginTimeEdit")->time(), QTime(8, 0));

    pickers::clickTimeText(range.time("m_pBeginTimeEdit"), 0);
    QCOMPARE(shown(), QStringList{strBeginHour});
    pickers::clickDay(range.end(), 3);
    // Picking a day closes the open grid as well.
    QCOMPARE(shown(), QStringList());
}

// The test class is declared in this source file, so the moc output has to be included here for
// its meta-object code to be compiled.
HALVEX_TEST_MAIN(BeginEndCalendarTest)
#include "BeginEndCalendarTest.moc"
