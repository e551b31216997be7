#include "PickerInput.h"
#include "Support/SignalLog.h"
#include "Support/TestMain.h"
#include "Support/Toast.h"

#include <vorel/Calendar/CalendarWidget.h>
#include <vorel/Calendar/RangeDateEdit.h>
#include <vorel/Calendar/RangeDateTimeEdit.h>
#include <vorel/Calendar/TimeEdit.h>
#include <vorel/Controls/IconButton.h>

#include <QToolButton>

namespace {

const QString kOrderRefusal = "The start time should be earlier than the end time.";
const QString kLengthRefusal = "The time range out of 7 days.";

QDateTime at(int iDay, int iHour, int iMinute = 0, int iSecond = 0)
{
    return QDateTime(QDate(2020, 3, iDay), QTime(iHour, iMinute, iSecond));
}

// A range edit on a window, with its calendar button and, once opened, its drop-down.
template <class Edit>
struct OnWindow
{
    OnWindow()
    {
        window.resize(500, 400);
        edit.setGeometry(20, 20, 300, 24);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    vorel::IconButton *button() { return edit.template findChildren<vorel::IconButton *>().at(1); }

    QWidget *open()
    {
        QTest::mouseClick(button(), Qt::LeftButton);
        QWidget *pPopup = edit.template findChild<QWidget *>("BeginEndCalendarWidgetClassUi");
        for (const char *szName : {"m_pBeginCalendarWidget", "m_pEndCalendarWidget"})
            pPopup->template findChild<vorel::CalendarWidget *>(szName)->SetFirstDayOfWeek(Qt::Monday);
        return pPopup;
    }

    QWidget *popup() { return edit.template findChild<QWidget *>("BeginEndCalendarWidgetClassUi"); }
    vorel::CalendarWidget *begin()
    {
        return popup()->template findChild<vorel::CalendarWidget *>("m_pBeginCalendarWidget");
    }
    vorel::CalendarWidget *end()
    {
        return popup()->template findChild<vorel::CalendarWidget *>("m_pEndCalendarWidget");
    }
    vorel::TimeEdit *time(const char *szName) { return popup()->template findChild<vorel::TimeEdit *>(szName); }
    void confirm()
    {
        QTest::mouseClick(popup()->template findChild<QAbstractButton *>("m_pConfirmBtn"), Qt::LeftButton);
    }

    void pickTime(const char *szField, int iPosition, const char *szGrid, const QString &strCell)
    {
        pickers::clickTimeText(time(szField), iPosition);
        QWidget *pGrid = pickers::shownGrid(popup(), szGrid);
        QVERIFY(pGrid);
        pickers::pressCell(pGrid, strCell);
    }

    QWidget window;
    Edit edit{&window};
};

} // namespace

class RangeEditsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dateRangeIsShownAndReportedOnChange();
    void openingAndClosingChangesNoRange();
    void aDayClickIsAOneDayRange();
    void confirmTakesBackTheLoadedPeriod();
    void pressOnTheButtonOnlyCloses();
    void sevenDayRuleCountsDates_data();
    void sevenDayRuleCountsDates();
    void dateTimeRangeByClicks();
    void relaysThePagesOfItsCalendars();
};

void RangeEditsTest::init()
{
    QLocale::setDefault(QLocale::c());
}

void RangeEditsTest::cleanup()
{
    support::dropToasts();
}

void RangeEditsTest::dateRangeIsShownAndReportedOnChange()
{
    vorel::RangeDateEdit edit;
    QVERIFY(edit.isReadOnly());
    QCOMPARE(edit.text(), "");
    QDate begin, end;
    edit.GetDateRange(begin, end);
    QCOMPARE(begin, QDate::currentDate());
    QCOMPARE(end, QDate::currentDate());

    support::SignalLog log(&edit, {"SignalDateChanged"});
    edit.SetDateRange(QDate::currentDate(), QDate::currentDate());
    const QString strToday = QDate::currentDate().toString("yyyy.MM.dd");
    QCOMPARE(edit.text(), strToday + "-" + strToday);
    QCOMPARE(log.take(), "");

    edit.SetDateRange(QDate(2020, 3, 1), QDate(2020, 3, 5));
    edit.SetDateRange(QDate(2020, 3, 1), QDate(2020, 3, 5));
    QCOMPARE(edit.text(), "2020.03.01-2020.03.05");
    QCOMPARE(log.take(), "SignalDateChanged(2020-03-01,2020-03-05)");
}

void RangeEditsTest::openingAndClosingChangesNoRange()
{
    OnWindow<vorel::RangeDateEdit> date;
    date.edit.SetDateRange(QDate(2020, 3, 1), QDate(2020, 3, 5));
    OnWindow<vorel::RangeDateTimeEdit> dateTime;
    dateTime.edit.setDateTimeRange(at(1, 8), at(5, 18));
    support::SignalLog log(&date.edit, {"SignalDateChanged"});
    log.watch(&dateTime.edit, {"signalDataTimeChanged"});

    for (int i = 0; i < 2; ++i) {
        QWidget *pPopup = date.open();
        QVERIFY(pPopup->isVisible());
        QCOMPARE(date.begin()->GetSelectedDate(), QDate(2020, 3, 1));
        QCOMPARE(date.end()->GetSelectedDate(), QDate(2020, 3, 5));
        QTest::mousePress(pPopup, Qt::LeftButton, {}, QPoint(-30, -30));
        QVERIFY(pPopup->isHidden());

        pPopup = dateTime.open();
        QVERIFY(pPopup->isVisible());
        QTest::mousePress(pPopup, Qt::LeftButton, {}, QPoint(-30, -30));
        QVERIFY(pPopup->isHidden());
    }
    QCOMPARE(log.take(), "");
    QCOMPARE(date.edit.text(), "2020.03.01-2020.03.05");
    QCOMPARE(dateTime.edit.text(), "2020.03.01 08:00:00-2020.03.05 18:00:00");
}

void RangeEditsTest::aDayClickIsAOneDayRange()
{
    OnWindow<vorel::RangeDateEdit> date;
    date.edit.SetDateRange(QDate(2020, 3, 1), QDate(2020, 3, 5));
    date.open();
    support::SignalLog log(&date.edit, {"SignalDateChanged"});
    pickers::clickDay(date.begin(), 10);
    QCOMPARE(date.edit.text(), "2020.03.10-2020.03.10");
    QCOMPARE(log.take(), "SignalDateChanged(2020-03-10,2020-03-10)");
    QVERIFY(date.popup()->isVisible());
}

void RangeEditsTest::confirmTakesBackTheLoadedPeriod()
{
    OnWindow<vorel::RangeDateEdit> date;
    date.edit.SetDateRange(QDate(2020, 3, 1), QDate(2020, 3, 5));
    date.open();
    pickers::clickDay(date.end(), 7);
    pickers::clickDay(date.end(), 5);
    QCOMPARE(date.edit.text(), "2020.03.05-2020.03.05");
    support::SignalLog log(&date.edit, {"SignalDateChanged"});
    date.confirm();
    QVERIFY(date.popup()->isHidden());
    QCOMPARE(date.edit.text(), "2020.03.01-2020.03.05");
    QCOMPARE(log.take(), "SignalDateChanged(2020-03-01,2020-03-05)");
    QCOMPARE(support::toastText(), "");
}

void RangeEditsTest::pressOnTheButtonOnlyCloses()
{
    OnWindow<vorel::RangeDateEdit> date;
    QWidget *pPopup = date.open();
    QVERIFY(pPopup->isVisible());
    const QPoint onButton = pPopup->mapFromGlobal(date.button()->mapToGlobal(date.button()->rect().center()));
    QTest::mousePress(pPopup, Qt::LeftButton, {}, onButton);
    QVERIFY(pPopup->isHidden());
    // Qt would hand the press on to the button, which would open the popup again.
    QVERIFY(pPopup->testAttribute(Qt::WA_NoMouseReplay));
    QCoreApplication::processEvents();
    QVERIFY(pPopup->isHidden());

    // A press inside hides an open grid and keeps the popup.
    OnWindow<vorel::RangeDateTimeEdit> dateTime;
    pPopup = dateTime.open();
    pickers::clickTimeText(dateTime.time("m_pBeginTimeEdit"), 0);
    QVERIFY(pickers::shownGrid(pPopup, "HourTimeEditPopupClass"));
    QTest::mousePress(pPopup, Qt::LeftButton, {}, QPoint(3, pPopup->height() - 3));
    QVERIFY(!pickers::shownGrid(pPopup, "HourTimeEditPopupClass"));
    QVERIFY(pPopup->isVisible());
}

void RangeEditsTest::sevenDayRuleCountsDates_data()
{
    QTest::addColumn<QDateTime>("begin");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<QString>("text");

    QTest::newRow("seventh day, last second")
        << at(1, 0) << at(7, 23, 59, 59) << "2020.03.01 00:00:00-2020.03.07 23:59:59";
    QTest::newRow("eighth day, first second") << at(1, 23) << at(8, 0) << "";
    QTest::newRow("end before begin") << at(9, 0) << at(2, 0) << "2020.03.09 00:00:00-2020.03.02 00:00:00";
}

void RangeEditsTest::sevenDayRuleCountsDates()
{
    QFETCH(QDateTime, begin);
    QFETCH(QDateTime, end);
    QFETCH(QString, text);

    vorel::RangeDateTimeEdit edit;
    QDateTime storedBegin, storedEnd;
    edit.getDateTimeRange(storedBegin, storedEnd);
    QCOMPARE(storedBegin, storedEnd);
    QCOMPARE(storedBegin.time().msec(), 0);

    support::SignalLog log(&edit, {"signalDataTimeChanged"});
    edit.setDateTimeRange(begin, end);
    QCOMPARE(edit.text(), text);
    QCOMPARE(log.take().isEmpty(), text.isEmpty());
    QCOMPARE(support::toastText(), text.isEmpty() ? kLengthRefusal : QString());
    edit.getDateTimeRange(storedBegin, storedEnd);
    QCOMPARE(storedBegin == begin && storedEnd == end, !text.isEmpty());
}

void RangeEditsTest::dateTimeRangeByClicks()
{
    OnWindow<vorel::RangeDateTimeEdit> range;
    range.edit.setDateTimeRange(at(2, 8), at(3, 18));
    support::SignalLog log(&range.edit, {"signalCalendarShow", "signalDataTimeChanged"});

    // Both days on the 5th, the end's hour before the begin's: refused, and the popup closes.
    QWidget *pPopup = range.open();
    QCOMPARE(log.take(), "signalCalendarShow");
    pickers::clickDay(range.begin(), 5);
    pickers::clickDay(range.end(), 5);
    range.pickTime("m_pEndTimeEdit", 0, "HourTimeEditPopupClass", "7");
    QCOMPARE(range.time("m_pEndTimeEdit")->time(), QTime(7, 0));
    range.confirm();
    QVERIFY(pPopup->isHidden());
    QCOMPARE(support::toastText(), kOrderRefusal);
    QCOMPARE(log.take(), "");
    QCOMPARE(range.edit.text(), "2020.03.02 08:00:00-2020.03.03 18:00:00");
    support::dropToasts();

    // Nine days: the edit refuses.
    range.open();
    QCOMPARE(range.time("m_pEndTimeEdit")->time(), QTime(18, 0));
    pickers::clickDay(range.end(), 10);
    range.confirm();
    QVERIFY(pPopup->isHidden());
    QCOMPARE(support::toastText(), kLengthRefusal);
    QCOMPARE(range.edit.text(), "2020.03.02 08:00:00-2020.03.03 18:00:00");
    support::dropToasts();

    // The 4th 08:25 to the 6th 20:00 is taken.
    range.open();
    QCOMPARE(log.take(), "signalCalendarShow signalCalendarShow");
    pickers::clickDay(range.begin(), 4);
    pickers::clickDay(range.end(), 6);
    range.pickTime("m_pBeginTimeEdit", 3, "MinuteTimeEditPopupClass", "25");
    range.pickTime("m_pEndTimeEdit", 0, "HourTimeEditPopupClass", "20");
    range.confirm();
    QVERIFY(pPopup->isHidden());
    QCOMPARE(support::toastText(), "");
    QCOMPARE(log.take(), "signalDataTimeChanged(2020-03-04T08:25:00.000,2020-03-06T20:00:00.000)");
    QCOMPARE(range.edit.text(), "2020.03.04 08:25:00-2020.03.06 20:00:00");
}

void RangeEditsTest::relaysThePagesOfItsCalendars()
{
    OnWindow<vorel::RangeDateTimeEdit> range;
    range.edit.setDateTimeRange(at(2, 8), at(3, 18));
    range.open();
    support::SignalLog log(&range.edit, {"signalYearMonthChanged", "signalDateChanged"});
    QTest::mouseClick(range.popup()->findChild<QToolButton *>("m_pPrevMonthEnd"), Qt::LeftButton);
    QCOMPARE(log.take(), "signalDateChanged(2020-02-03,2020-02-03) signalYearMonthChanged(2020,2)");
    QCOMPARE(range.edit.getEndYearShown(), 2020);
    QCOMPARE(range.edit.getEndMonthShown(), 2);
    QCOMPARE(range.edit.getBeginMonthShown(), 3);
    QCOMPARE(range.edit.getSelectedEndDate(), QDate(2020, 2, 3));
}

HALVEX_TEST_MAIN(RangeEditsTest)
#include "RangeEditsTest.moc"
