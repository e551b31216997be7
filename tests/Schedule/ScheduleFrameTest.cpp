/*
 * Simulated clicks, strokes and keys drive the week grid with its time popup, and the day copy
 * popup on its own, and the tests compare what they show, store and emit. A grid test builds a
 * fresh Grid, loads a week from text, acts on a view or a day button and reads the week back as
 * the same kind of text. Days count from 0 for Monday in that text, but from 1 in the frame's
 * selected day and copy calls. Signal logs start just before the steps they watch, and taking from
 * a log empties it.
 */
#include "Support/SignalLog.h"
#include "Support/TestMain.h"
#include "WeekText.h"

#include <vorel/Controls/CheckBox.h>
#include <vorel/Schedule/GraphicsView.h>
#include <vorel/Schedule/ScheduleDayScene.h>
#include <vorel/Schedule/ScheduleDaySelect.h>
#include <vorel/Schedule/ScheduleFrame.h>
#include <vorel/Schedule/ScheduleTimeFrame.h>

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTimeEdit>

using vorel::ScheduleFrame;

namespace {

/// A shown week grid in a dialog, as the template dialog holds it.
struct Grid
{
    // The dialog is the frame's parent and so deletes it.
    Grid()
        : pGrid(new ScheduleFrame(&dialog))
    {
        dialog.resize(760, 480);
        dialog.show();
        // Key events and setFocus need an active window.
        QApplication::setActiveWindow(&dialog);
        pGrid->setGeometry(0, 0, 745, 471);
    }

    // Relies on the day buttons being the frame's direct push button children in day order. The
    // search must not go deeper, or buttons inside the popups would shift the index. An index past
    // the last day gives null.
    QPushButton *dayButton(int iDay) const
    {
        return pGrid->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly).value(iDay);
    }

    // The cast is unchecked: it holds as long as each day's view shows a ScheduleDayScene.
    vorel::ScheduleDayScene *scene(int iDay) const
    {
        return static_cast<vorel::ScheduleDayScene *>(week::dayView(pGrid, iDay)->scene());
    }

    vorel::ScheduleTimeFrame *popup() const { return pGrid->findChild<vorel::ScheduleTimeFrame *>(); }

    // Joins the popup's two time fields, begin first, as in "08:00-12:00". The order is the one in
    // which findChildren meets them.
    QString popupTimes() const
    {
        const QList<QTimeEdit *> edits = popup()->findChildren<QTimeEdit *>();
        return edits.at(0)->text() + '-' + edits.at(1)->text();
    }

    void load(const QString &strWeek) { pGrid->LoadScheduleTemplate(week::parse(strWeek)); }
    // Days without periods are left out of the text, although the map read from the grid still has
    // a key for them.
    QString shown() const { return week::text(pGrid->GetCurTemplateData()); }

    // Clicks at a scene x of the day, where an hour is 24 wide: 240 is 10:00. Whether a bar or
    // empty space is hit depends on the loaded week.
    void pressBar(int iDay, int iX) const
    {
        vorel::GraphicsView *pView = week::dayView(pGrid, iDay);
        QTest::mouseClick(pView->viewport(), Qt::LeftButton, {}, week::at(pView, iX));
    }

    // Declared before pGrid because members are built in this order and the frame takes the dialog
    // as its parent.
    QDialog dialog;
    ScheduleFrame *pGrid;
};

// Ten half-hour periods on Monday, "0:00:00-00:30 01:00-01:30" and so on to 09:00-09:30, which is
// two more than the maximum of eight they are loaded with.
QString tenPeriods()
{
    QStringList periods;
    for (int iHour = 0; iHour < 10; ++iHour)
        periods << QString("%1:00-%1:30").arg(iHour, 2, 10, QChar('0'));
    return "0:" + periods.join(' ');
}

} // namespace

class ScheduleFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void loadKeepsTheFirstPeriodsUpToTheMaximum_data();
    void loadKeepsTheFirstPeriodsUpToTheMaximum();
    void readsEveryDayBackInDrawingOrder();
    void dayButtonSelectsTheDayAndItsBars();
    void noSelectedDayCopiesNothing();
    void copyReplacesTheTargetDay();
    void holidayRowComesOnceWithEarlierSettings();
    void timePopupOpensAtTheTouchedBar();
    void timePopupKeysAndDayEnd();
    void copyPopupTicks();
    void copyPopupWithoutHoliday();
    void timePopupSurvivesASlotThatDeletes_data();
    void timePopupSurvivesASlotThatDeletes();
};

void ScheduleFrameTest::loadKeepsTheFirstPeriodsUpToTheMaximum_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("week");
    QTest::addColumn<QString>("shown");

    QTest::newRow("eight of ten") << 8 << tenPeriods()
                                  << "0:00:00-00:30 01:00-01:30 02:00-02:30 03:00-03:30 04:00-04:30 05:00-05:30 "
                                     "06:00-06:30 07:00-07:30";
    // The maximum is applied to the given list before empty periods are dropped. Of the first
    // three, 09:00-09:00 is empty, so two remain, and 05:00-06:00 does not move up into the gap.
    QTest::newRow("an empty period counts") << 3 << "0:01:00-02:00 09:00-09:00 03:00-04:00 05:00-06:00"
                                            << "0:01:00-02:00 03:00-04:00";
    QTest::newRow("none") << 0 << "2:01:00-02:00"
                          << "";
    // The period still loads, so -1 neither becomes the maximum nor acts as zero.
    QTest::newRow("a negative maximum is ignored") << -1 << "2:01:00-02:00/2"
                                                   << "2:01:00-02:00/2";
    // A minute is 0.4 px wide. The first period, one minute long, is lost, while the second, at
    // 0.8 px, is kept along with its kind 3.
    QTest::newRow("under a pixel is dropped") << 8 << "4:10:00-10:01 10:00-10:02/3"
                                              << "4:10:00-10:02/3";
    // An end of 23:59 reads back as the last second of the day.
    QTest::newRow("the day end") << 8 << "6:22:00-23:59"
                                 << "6:22:00-23:59:59";
}

void ScheduleFrameTest::loadKeepsTheFirstPeriodsUpToTheMaximum()
{
    QFETCH(int, maximum);
    QFETCH(QString, week);
    QFETCH(QString, shown);

    Grid grid;
    // Set before loading, since the limit is applied while the week is loaded.
    grid.pGrid->SetMaxItemNum(maximum);
    grid.load(week);
    QCOMPARE(grid.shown(), shown);
    // Every weekday has a key, even with no periods, and there is no key 7 without the holiday
    // row.
    QCOMPARE(grid.pGrid->GetCurTemplateData().keys(), QList<int>({0, 1, 2, 3, 4, 5, 6}));
    // Loading is not a change by the user, even if it dropped periods.
    QVERIFY(!grid.pGrid->CheckForSave());
}

void ScheduleFrameTest::readsEveryDayBackInDrawingOrder()
{
    Grid grid;
    grid.load("");
    grid.pGrid->SetFilter(false);
    support::SignalLog log(grid.scene(2), {"SetSaveBtnEnable"});
    // 14:00 is x 336, 15:00 x 360; 08:00 x 192, 09:00 x 216.
    week::draw(week::dayView(grid.pGrid, 2), 336, 360);
    // The earlier time is drawn second, so a grid that sorted its bars by time would fail the next
    // check.
    week::draw(week::dayView(grid.pGrid, 2), 192, 216);
    QCOMPARE(grid.shown(), "2:14:00-15:00 08:00-09:00");
    // Two strokes but one signal: it reports the step from unchanged to changed, not each stroke.
    QCOMPARE(log.take(), "SetSaveBtnEnable(true)");
    QVERIFY(grid.pGrid->CheckForSave());
    // Drawing a bar leaves the time popup closed; pressing an existing bar is what opens it.
    QVERIFY(!grid.popup()->isVisible());

    // Loading again forgets the drawing and the change.
    grid.load("2:08:00-09:00");
    QCOMPARE(log.take(), "SetSaveBtnEnable(false)");
    QVERIFY(!grid.pGrid->CheckForSave());
}

void ScheduleFrameTest::dayButtonSelectsTheDayAndItsBars()
{
    Grid grid;
    grid.load("1:08:00-09:00 10:00-11:00");
    support::SignalLog log(grid.pGrid, {"SignalScenceSelected"});
    // 0 stands for no selected day, which is why the days here count from 1.
    QCOMPARE(grid.pGrid->GetCurrentSceneDay(), 0);

    QTest::mouseClick(grid.dayButton(1), Qt::LeftButton);
    QCOMPARE(grid.pGrid->GetCurrentSceneDay(), 2);
    QCOMPARE(grid.scene(1)->selectedItems().size(), 2);
    QVERIFY(grid.scene(1)->IsSelected());
    QCOMPARE(grid.dayButton(1)->objectName(), "SelectedDayBtn");
    QVERIFY(grid.dayButton(1)->font().underline());
    // Only the end is compared, as the signal may come more than once while the day and its two
    // bars become selected.
    QVERIFY(log.take().endsWith("SignalScenceSelected(true)"));

    // Thursday has no bars, so the signal says false although the day itself becomes selected.
    QTest::mouseClick(grid.dayButton(3), Qt::LeftButton);
    QCOMPARE(grid.pGrid->GetCurrentSceneDay(), 4);
    QCOMPARE(log.take(), "SignalScenceSelected(false)");
    QCOMPARE(grid.dayButton(1)->objectName(), "DayBtn");
    QVERIFY(!grid.dayButton(1)->font().underline());
    QVERIFY(!grid.scene(1)->IsSelected());
    QVERIFY(grid.scene(3)->IsSelected());
}

void ScheduleFrameTest::noSelectedDayCopiesNothing()
{
    Grid grid;
    grid.load("0:08:00-09:00");
    QTest::mouseClick(grid.dayButton(0), Qt::LeftButton);
    grid.pGrid->SetNoSelected();
    QCOMPARE(grid.pGrid->GetCurrentSceneDay(), 0);
    QVERIFY(!grid.scene(0)->IsSelected());
    QCOMPARE(grid.dayButton(0)->objectName(), "DayBtn");

    // With no day selected there is no source, so the copy must neither fill nor clear Wednesday,
    // nor count as a change.
    grid.pGrid->OnCheckdDay(3);
    QCOMPARE(grid.shown(), "0:08:00-09:00");
    QVERIFY(!grid.pGrid->CheckForSave());
}

void ScheduleFrameTest::copyReplacesTheTargetDay()
{
    Grid grid;
    grid.load("0:14:00-15:00/2 08:00-09:00; 2:10:00-11:00");
    QTest::mouseClick(grid.dayButton(0), Qt::LeftButton);
    support::SignalLog log(grid.scene(2), {"SetSaveBtnEnable"});

    // Neither target can take a copy: 1 is the source day itself, and 8 is the holiday, which this
    // grid has no row for.
    grid.pGrid->OnCheckdDay(1);
    grid.pGrid->OnCheckdDay(8);
    QVERIFY(!grid.pGrid->CheckForSave());

    grid.pGrid->OnCheckdDay(3);
    // Wednesday's own period is gone, and the copies keep Monday's drawing order and the kind 2.
    QCOMPARE(grid.shown(), "0:14:00-15:00/2 08:00-09:00; 2:14:00-15:00/2 08:00-09:00");
    QCOMPARE(log.take(), "SetSaveBtnEnable(true)");
    QVERIFY(grid.scene(2)->HasModify());
    QVERIFY(!grid.scene(0)->HasModify());
}

void ScheduleFrameTest::holidayRowComesOnceWithEarlierSettings()
{
    Grid grid;
    // The limit, editing and the filter are set before the row exists, so the new row has to pick
    // them up when it is added.
    grid.pGrid->SetMaxItemNum(2);
    grid.pGrid->SetEnableEdit(true);
    grid.pGrid->SetFilter(false);
    grid.pGrid->LoadHoliday();
    // The second call must not add a ninth view.
    grid.pGrid->LoadHoliday();
    QCOMPARE(grid.pGrid->findChildren<vorel::GraphicsView *>().size(), 8);
    QCOMPARE(grid.dayButton(7)->text(), "Holiday");
    // The holiday button comes after the weekdays; otherwise the button indexes would no longer
    // match the days.
    QCOMPARE(grid.dayButton(0)->text(), "Mon");

    grid.load("7:01:00-02:00 03:00-04:00 05:00-06:00");
    QCOMPARE(grid.shown(), "7:01:00-02:00 03:00-04:00");
    QCOMPARE(grid.pGrid->GetCurTemplateData().keys().last(), 7);

    // The row's view lets the mouse through, as the others do, but the day is full.
    week::draw(week::dayView(grid.pGrid, 7), 300, 320);
    QCOMPARE(grid.shown(), "7:01:00-02:00 03:00-04:00");
    grid.pGrid->SetMaxItemNum(3);
    // x 300 is 12:30 and 324 is 13:30. Raising the limit takes effect on the loaded day at once.
    week::draw(week::dayView(grid.pGrid, 7), 300, 324);
    QCOMPARE(grid.shown(), "7:01:00-02:00 03:00-04:00 12:30-13:30");
}

void ScheduleFrameTest::timePopupOpensAtTheTouchedBar()
{
    Grid grid;
    grid.pGrid->SetEnableEdit(true);
    grid.load("3:08:00-12:00 13:00-14:00");
    support::SignalLog log(grid.pGrid, {"SignalScenceSelected"});

    // 08:00 to 12:00 covers x 192 to 288.
    vorel::GraphicsView *pView = week::dayView(grid.pGrid, 3);
    grid.pressBar(3, 240);
    QVERIFY(grid.popup()->isVisible());
    QVERIFY(grid.popup()->isEnabled());
    QCOMPARE(grid.popupTimes(), "08:00-12:00");
    // The popup's place is worked out in the frame's coordinates: its left edge lies 68 px left of
    // the press, and its top follows the row of the day, not the height of the press.
    const QPoint pressed = pView->viewport()->mapTo(grid.pGrid, week::at(pView, 240));
    QCOMPARE(grid.popup()->pos(), QPoint(pressed.x() - 68, pView->parentWidget()->y() + 42));
    QCOMPARE(grid.pGrid->GetCurrentSceneDay(), 4);
    QVERIFY(log.take().contains("SignalScenceSelected(true)"));

    // Pressing empty space deselects the bar and closes the popup.
    grid.pressBar(3, 500);
    QVERIFY(!grid.popup()->isVisible());
    QCOMPARE(log.take(), "SignalScenceSelected(false)");
}

void ScheduleFrameTest::timePopupKeysAndDayEnd()
{
    Grid grid;
    grid.pGrid->SetEnableEdit(true);
    grid.load("5:22:00-23:59:59");
    // 22:00 is x 528 and the day ends at 576, so 560 lies inside the bar.
    grid.pressBar(5, 560);
    QCOMPARE(grid.popupTimes(), "22:00-23:59");

    QTimeEdit *pStop = grid.popup()->findChildren<QTimeEdit *>().at(1);
    pStop->setFocus();
    // A QDialog closes on Escape by default, so the key must be stopped before it reaches the
    // dialog.
    QTest::keyClick(pStop, Qt::Key_Escape);
    QVERIFY(grid.dialog.isVisible());
    support::SignalLog log(grid.popup(), {"SignalEditingFinished"});
    QTest::keyClick(pStop, Qt::Key_Return);
    // The field shows minutes, so the popup reports 23:59:00, yet the bar still ends at 23:59:59.
    QCOMPARE(log.take(), "SignalEditingFinished(22:00:00.000,23:59:00.000)");
    QCOMPARE(grid.shown(), "5:22:00-23:59:59");
}

void ScheduleFrameTest::copyPopupTicks()
{
    vorel::ScheduleDaySelect popup(nullptr, true);
    popup.SetCurCheckedDay(1);
    popup.show();
    // Finds a tick box by its object name.
    const auto box = [&](const char *szName) { return popup.findChild<vorel::CheckBox *>(szName); };
    // The day copied from is ticked and locked, so the user cannot untick it.
    QVERIFY(box("pMonChkBox")->isChecked() && !box("pMonChkBox")->isEnabled());

    box("pAllChkBox")->click();
    for (const char *szDay :
         {"pTueChkBox", "pWedChkBox", "pThuChkBox", "pFriChkBox", "pSatChkBox", "pSunChkBox", "pHolidayChkBox"})
        QVERIFY2(box(szDay)->isChecked(), szDay);
    QVERIFY(box("pMonChkBox")->isChecked() && !box("pMonChkBox")->isEnabled());

    support::SignalLog log(&popup);
    box("pThuChkBox")->click();
    QVERIFY(!box("pAllChkBox")->isChecked());
    // Ticking emits nothing; the days are reported together when OK is pressed.
    QCOMPARE(log.take(), "");
    box("pThuChkBox")->click();
    QVERIFY(box("pAllChkBox")->isChecked());

    popup.findChild<QPushButton *>("pOkBtn")->click();
    // One signal for each ticked day but the source, in the popup's own order 1, 5, 2, 6, 3, 7, 4,
    // 8 rather than in week order.
    QCOMPARE(log.take(), "SignalCheckedDay(5) SignalCheckedDay(2) SignalCheckedDay(6) SignalCheckedDay(3) "
                         "SignalCheckedDay(7) SignalCheckedDay(4) SignalCheckedDay(8)");
    QVERIFY(!popup.isVisible());

    // The same day again keeps the ticks; another day starts afresh.
    popup.SetCurCheckedDay(1);
    QVERIFY(box("pSunChkBox")->isChecked());
    popup.SetCurCheckedDay(4);
    QVERIFY(!box("pSunChkBox")->isChecked() && !box("pMonChkBox")->isChecked());
    QVERIFY(box("pThuChkBox")->isChecked() && !box("pThuChkBox")->isEnabled());
}

void ScheduleFrameTest::copyPopupWithoutHoliday()
{
    vorel::ScheduleDaySelect popup(nullptr, false);
    popup.SetCurCheckedDay(2);
    popup.show();
    QVERIFY(!popup.findChild<QWidget *>("pHolidayChkBox")->isVisible());
    popup.findChild<vorel::CheckBox *>("pAllChkBox")->click();
    // Started after the ticking, so it holds what OK emits.
    support::SignalLog log(&popup);
    popup.findChild<QPushButton *>("pOkBtn")->click();
    // The same order as with the holiday, less the source day 2 and day 8: ticking all must not
    // report the hidden box.
    QCOMPARE(log.take(), "SignalCheckedDay(1) SignalCheckedDay(5) SignalCheckedDay(6) SignalCheckedDay(3) "
                         "SignalCheckedDay(7) SignalCheckedDay(4)");

    // A press outside closes it.
    popup.show();
    QTest::mousePress(&popup, Qt::LeftButton, {}, QPoint(-20, -20));
    QVERIFY(!popup.isVisible());
}

void ScheduleFrameTest::timePopupSurvivesASlotThatDeletes_data()
{
    QTest::addColumn<bool>("deleteDialog");
    QTest::newRow("the grid") << false;
    QTest::newRow("its dialog") << true;
}

void ScheduleFrameTest::timePopupSurvivesASlotThatDeletes()
{
    QFETCH(bool, deleteDialog);

    // Held by pointer so that the slot can destroy the dialog together with the frame.
    auto pGrid = std::make_unique<Grid>();
    pGrid->pGrid->SetEnableEdit(true);
    pGrid->load("3:08:00-12:00");
    pGrid->pressBar(3, 240);
    QVERIFY(pGrid->popup()->isVisible());
    const QPointer<ScheduleFrame> pFrame(pGrid->pGrid);
    // Connected after the press, because selecting the bar emits this signal too and would delete
    // the grid before the popup is confirmed.
    connect(pGrid->pGrid, &ScheduleFrame::SignalScenceSelected, pGrid->pGrid, [&] {
        if (deleteDialog)
            pGrid.reset();
        else
            delete pGrid->pGrid;
    });

    // Confirming the popup sets the bar's times again, and the bar selects its day before the popup moves to it.
    QTest::mouseClick(pGrid->popup()->findChild<QPushButton *>("m_pBtnOk"), Qt::LeftButton);
    QVERIFY(!pFrame);
}

HALVEX_TEST_MAIN(ScheduleFrameTest)
#include "ScheduleFrameTest.moc"
