/*
 * Checks a schedule day from the outside: the tests press, drag and type on a DayCanvas or on a
 * bare scene, then compare the resulting periods, signals, toasts, colours and cursors. Most of
 * them load periods as text, play the pointer in pixels and read the periods back as text. On a
 * day 576 pixels wide a pixel is 2.5 minutes and an hour 24 pixels, which is how the pixel
 * positions and the expected times in the tables belong together. Signal recorders are usually
 * attached after the loading or pressing that prepares a test, so that they hold only what the
 * tested action emits.
 */
#include "DayCanvas.h"
#include "Support/Input.h"
#include "Support/SignalLog.h"
#include "Support/TestMain.h"
#include "Support/Toast.h"

#include <vorel/Schedule/ScheduleTimeItem.h>

#include <QLoggingCategory>
#include <QSignalSpy>

using schedule::DayCanvas;

namespace {

/// Eight hour-long periods, every other hour from midnight.
QStringList fullDay()
{
    QStringList periods;
    for (int iHour = 0; iHour < 16; iHour += 2) {
        periods << QString("%1:00-%2:00").arg(iHour, 2, 10, QChar('0')).arg(iHour + 1, 2, 10, QChar('0'));
    }
    return periods;
}

// Gives the screen position of a pointer at height 7, which is what a press or move made with a
// bare x is expected to report.
QPoint globalAt(DayCanvas &day, int iX)
{
    return day.view().viewport()->mapToGlobal(QPoint(iX, 7));
}

} // namespace

class DayCanvasTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void drawsAPeriodBetweenPressAndPointer_data();
    void drawsAPeriodBetweenPressAndPointer();
    void drawsNothing_data();
    void drawsNothing();
    void pressesAroundTheDayDrawOnlyOnEmptySpace_data();
    void pressesAroundTheDayDrawOnlyOnEmptySpace();
    void movesAndResizesBarsWithinTheirRoom_data();
    void movesAndResizesBarsWithinTheirRoom();
    void reportsPressesAndStepsThatChangePixels();
    void checksTypedTimesAgainstTheDay_data();
    void checksTypedTimesAgainstTheDay();
    void typedTimesReachNoDeletedBar();
    void placingWithoutAViewReportsANullPoint();
    void deletesSelectedBarsOfTheSelectedDayOnly();
    void fillsBarsInTheColourOfTheirKind_data();
    void fillsBarsInTheColourOfTheirKind();
    void outlinesSelectedBarsOnTheSelectedDayOnly();
    void showsWhatAPressWouldDo_data();
    void showsWhatAPressWouldDo();
    void viewStartsBlockedAndFrameless();
    void takesKindsByTheNameHostsSpell();
    void survivesAHostThatClearsTheDayFromItsSignals();
    void destroyingASelectedDayReportsNothing();
};

void DayCanvasTest::initTestCase()
{
    // Presses are traced on the debug stream; the logs would drown the test's own output.
    QLoggingCategory::setFilterRules("default.debug=false");
}

// Qt Test calls this after every test function and every data row, so a toast from one row cannot
// be read as the message of the next.
void DayCanvasTest::cleanup()
{
    support::dropToasts();
}

void DayCanvasTest::drawsAPeriodBetweenPressAndPointer_data()
{
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("expected");

    // Pixel 10 is minute 25 and pixel 20 is minute 50.
    QTest::newRow("rightwards") << QStringList() << 10 << 20 << "00:25-00:50";
    QTest::newRow("leftwards") << QStringList() << 100 << 50 << "02:05-04:10";
    // Pixel 101 is minute 252.5, and the half minute is cut off, which gives 04:12.
    QTest::newRow("by one pixel") << QStringList() << 100 << 101 << "04:10-04:12";
    // A press without any movement still leaves a bar one pixel wide.
    QTest::newRow("not at all") << QStringList() << 100 << 100 << "04:10-04:12";
    // Pixel 500 is 20:50. The pointer leaves the day, so the period stops at the day's end,
    // written as 23:59:59 and not as 24:00.
    QTest::newRow("past the day's end") << QStringList() << 500 << 700 << "20:50-23:59:59";
    QTest::newRow("past the day's start") << QStringList() << 50 << -30 << "00:00-02:05";
    // Pixel 300 would be 12:30, but the new bar stops at pixel 192, where the loaded one begins.
    QTest::newRow("up to the next bar") << QStringList{"08:00-09:00"} << 100 << 300 << "04:10-08:00 08:00-09:00";
    QTest::newRow("back to the previous bar") << QStringList{"08:00-09:00"} << 300 << 100 << "08:00-09:00 09:00-12:30";
}

void DayCanvasTest::drawsAPeriodBetweenPressAndPointer()
{
    QFETCH(QStringList, loaded);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, expected);

    DayCanvas day;
    day.load(loaded);
    // Attached after load(), so the list holds only what the drag emits.
    support::SignalLog log(&day.canvas(), {"SignalTimeItemChange", "SetSaveBtnEnable"});
    day.drag(from, to);

    QCOMPARE(day.periods(), expected);
    // Drawing reports no times, so that the time popup stays hidden.
    QCOMPARE(log.take(), "SetSaveBtnEnable(true)");
    QVERIFY(day.canvas().HasModify());
}

// The rows have in common that no bar is added. A maxBars of -1 leaves the scene's own limit in
// place, and the two rows that press on a bar expect it to move instead.
void DayCanvasTest::drawsNothing_data()
{
    QTest::addColumn<qreal>("dayWidth");
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<int>("maxBars");
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("expected");

    const int left = Qt::LeftButton;
    const QStringList nine = fullDay() << "16:00-17:00";
    // A press on a bar moves it, whether or not it selected the bar.
    QTest::newRow("right press on a bar") << 576.0 << QStringList{"08:00-09:00"} << -1 << false << int(Qt::RightButton)
                                          << 0 << 204 << 300 << "12:00-13:00";
    QTest::newRow("Ctrl press on a bar") << 576.0 << QStringList{"08:00-09:00"} << -1 << false << left
                                         << int(Qt::ControlModifier) << 204 << 300 << "12:00-13:00";
    // Pixel 400 is 16:40, well after the last bar ends at 15:00. The space is free, so only the
    // limit of eight can stop the drawing.
    QTest::newRow("a day of 8 bars") << 576.0 << fullDay() << -1 << false << left << 0 << 400 << 500
                                     << fullDay().join(' ');
    // Loading may exceed the limit. The ninth bar stays, but nothing can be drawn beside it.
    QTest::newRow("a day above the maximum")
        << 576.0 << nine << -1 << false << left << 0 << 450 << 500 << nine.join(' ');
    QTest::newRow("maximum 0") << 576.0 << QStringList() << 0 << false << left << 0 << 100 << 200 << "";
    // If the 9 were accepted, the drag would add a ninth bar in the free space from 16:40.
    QTest::newRow("maximum 9 is refused")
        << 576.0 << fullDay() << 9 << false << left << 0 << 400 << 500 << fullDay().join(' ');
    QTest::newRow("a blocked view") << 576.0 << QStringList() << -1 << true << left << 0 << 100 << 200 << "";
    QTest::newRow("a day under 1 px") << 0.5 << QStringList() << -1 << false << left << 0 << 0 << 1 << "";
}

void DayCanvasTest::drawsNothing()
{
    QFETCH(qreal, dayWidth);
    QFETCH(QStringList, loaded);
    QFETCH(int, maxBars);
    QFETCH(bool, blocked);
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, expected);

    DayCanvas day(dayWidth);
    day.load(loaded);
    // Zero is a real limit here, so a negative number has to mark the rows that set none.
    if (maxBars >= 0) {
        day.canvas().SetMaxItemNum(maxBars);
    }
    day.view().SetMouseChaned(blocked);
    day.drag(from, to, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(day.periods(), expected);
}

void DayCanvasTest::pressesAroundTheDayDrawOnlyOnEmptySpace_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("expected");

    // In scene pixels the bars lie at 0 to 24, 192 to 288, 288 to 312 and 552 to 576.
    const QString strLoaded = "00:00-01:00 08:00-12:00 12:00-13:00 23:00-23:59:59";
    // Beside the day a press counts as one at the nearest end, where the first bar already lies.
    QTest::newRow("left, beside the first bar") << QPointF(-20, 7) << 100 << strLoaded;
    QTest::newRow("right, beside the last bar") << QPointF(600, 7) << 500 << strLoaded;
    QTest::newRow("above a bar") << QPointF(193, -10) << 150 << strLoaded;
    // Pixel 288 is both the end of one bar and the begin of the next, so it is taken, also for a
    // press below the day.
    QTest::newRow("below where a bar begins") << QPointF(288, 25) << 400 << strLoaded;
    // Only the x position sets the times: pixel 400 is 16:40 and pixel 424 is 17:40.
    QTest::newRow("above empty space") << QPointF(400, -10) << 424
                                       << "00:00-01:00 08:00-12:00 12:00-13:00 16:40-17:40 23:00-23:59:59";
    QTest::newRow("below empty space, leftwards")
        << QPointF(340, 25) << 320 << "00:00-01:00 08:00-12:00 12:00-13:00 13:20-14:10 23:00-23:59:59";
}

// A view larger than its day takes presses beside the day too; they draw only where a press inside would.
void DayCanvasTest::pressesAroundTheDayDrawOnlyOnEmptySpace()
{
    QFETCH(QPointF, from);
    QFETCH(int, to);
    QFETCH(QString, expected);

    // The margin of 40 pixels has to cover the farthest presses in the table, 20 pixels left of
    // the day and 24 pixels right of it.
    DayCanvas day(576, 40);
    day.load({"00:00-01:00", "08:00-12:00", "12:00-13:00", "23:00-23:59:59"});
    day.press(from);
    // Walks to the target in three equal steps; from 400 to 424 the pointer passes 408 and 416.
    for (int iStep = 1; iStep <= 3; ++iStep)
        day.moveTo(QPointF(from.x() + (to - from.x()) * iStep / 3, from.y()));
    day.release(QPointF(to, from.y()));

    QCOMPARE(day.periods(), expected);
}

// Where a bar is pressed decides what the drag does: near a border it moves that edge, elsewhere
// the whole bar. An hour from 08:00 covers pixels 192 to 216, so 193 takes the left edge, 204 the
// body and 215 the right edge.
void DayCanvasTest::movesAndResizesBarsWithinTheirRoom_data()
{
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<int>("from");
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<QString>("expected");

    const QStringList one{"08:00-09:00"};
    const QStringList two{"08:00-09:00", "10:00-11:00"};
    const QStringList nested{"08:00-12:00", "09:00-10:00"};
    // The bar stops at pixel 0 and keeps its length instead of being cut short.
    QTest::newRow("moved against the day's start") << one << 204 << QList<int>{-100} << "00:00-01:00";
    QTest::newRow("moved against the day's end") << one << 204 << QList<int>{900} << "23:00-23:59:59";
    // The next bar begins at pixel 240, so a bar 24 pixels wide can go no farther than 216, which
    // is 09:00.
    QTest::newRow("moved against the next bar") << two << 204 << QList<int>{400} << "09:00-10:00 10:00-11:00";
    QTest::newRow("moved against the previous bar") << two << 252 << QList<int>{0} << "08:00-09:00 09:00-10:00";
    // A move takes both times from pixels. The bar lands on pixel 193, minute 482.5, which is cut
    // to 08:02, and its end on 217 becomes 09:02.
    QTest::newRow("moved onto the pixel grid") << QStringList{"08:01-09:01"} << 204 << QList<int>{205} << "08:02-09:02";
    // Only the dragged edge gets a new time. The right one goes from 216 to 226, or 09:25, while
    // 08:01 stays although it lies between two pixels.
    QTest::newRow("right edge keeps the begin")
        << QStringList{"08:01-09:00"} << 215 << QList<int>{225} << "08:01-09:25";
    QTest::newRow("left edge keeps the end") << QStringList{"23:00-23:58"} << 553 << QList<int>{543} << "22:35-23:58";
    // One pixel of width must remain, so the left edge stops at 215, minute 537.5, which is cut to
    // 08:57.
    QTest::newRow("left edge as far right as can be") << one << 193 << QList<int>{400} << "08:57-09:00";
    QTest::newRow("right edge as far left as can be") << one << 215 << QList<int>{0} << "08:00-08:02";
    QTest::newRow("right edge against the next bar") << two << 215 << QList<int>{300} << "08:00-10:00 10:00-11:00";
    QTest::newRow("left edge against the previous bar") << two << 241 << QList<int>{100} << "08:00-09:00 09:00-11:00";
    // On a bar one pixel wide the edges cannot be told apart by position. Here the left edge goes
    // from 575 to 565, minute 1412.5, which is cut to 23:32.
    QTest::newRow("1 px at the day's end, leftwards")
        << QStringList{"23:57-23:59"} << 575 << QList<int>{565} << "23:32-23:59:59";
    QTest::newRow("1 px at the day's end, rightwards")
        << QStringList{"23:57-23:59"} << 575 << QList<int>{585} << "23:57-23:59:59";
    // At the day's start only the right edge has room. It goes from pixel 1 to 11, minute 27.5,
    // which is cut to 00:27.
    QTest::newRow("1 px at the day's start") << QStringList{"00:00-00:02"} << 0 << QList<int>{10} << "00:00-00:27";
    // The first step leads left and so takes the left edge, which the second step brings to 230,
    // or 09:35. The end stays at 10:02.
    QTest::newRow("1 px elsewhere, first step picks the edge")
        << QStringList{"10:00-10:02"} << 240 << QList<int>{235, 230} << "09:35-10:02";
    // The longer period surrounds the inner one and leaves it no free room, so neither an edge nor
    // the whole bar can be dragged.
    QTest::newRow("left edge inside a longer period") << nested << 217 << QList<int>{207} << nested.join(' ');
    QTest::newRow("moved inside a longer period") << nested << 228 << QList<int>{238, 260} << nested.join(' ');
}

void DayCanvasTest::movesAndResizesBarsWithinTheirRoom()
{
    QFETCH(QStringList, loaded);
    QFETCH(int, from);
    QFETCH(QList<int>, moves);
    QFETCH(QString, expected);

    DayCanvas day;
    day.load(loaded);
    day.press(from);
    for (int iX : moves) {
        day.moveTo(iX);
    }
    day.release(moves.last());

    QCOMPARE(day.periods(), expected);
}

void DayCanvasTest::reportsPressesAndStepsThatChangePixels()
{
    DayCanvas day;
    day.load({"00:00-01:00"});
    QSignalSpy changes(&day.canvas(), &vorel::ScheduleDayScene::SignalTimeItemChange);
    support::SignalLog log(&day.canvas(), {"SetSaveBtnEnable", "SignalScenceSelect"});

    // A press alone already reports the bar's times and the pointer's screen position, though
    // nothing has changed yet.
    day.press(12);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.takeFirst(), (QVariantList{QTime(0, 0), QTime(1, 0), globalAt(day, 12)}));
    QCOMPARE(log.take(), "SignalScenceSelect(true)");

    // Against the day's start the bar cannot move.
    day.moveTo(2);
    QCOMPARE(changes.count(), 0);
    QVERIFY(!day.canvas().HasModify());

    // The distance counts from the press at 12, not from the last move to 2. Ten pixels make 25
    // minutes; counted from 2 it would be 50.
    day.moveTo(22);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.takeFirst(), (QVariantList{QTime(0, 25), QTime(1, 25), globalAt(day, 22)}));
    QCOMPARE(log.take(), "SetSaveBtnEnable(true)");
    // The release adds no report of its own, since the last move has already given the final
    // times.
    day.release(22);
    QCOMPARE(changes.count(), 0);
}

// The typed times are meant for the bar at 14:00-15:00, so only 08:00-12:00 can be in their way.
// The rows with a message expect both periods to stay as loaded.
void DayCanvasTest::checksTypedTimesAgainstTheDay_data()
{
    QTest::addColumn<QTime>("begin");
    QTest::addColumn<QTime>("end");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("message");

    const QString unchanged = "08:00-12:00 14:00-15:00";
    const QString overlap = "There is overlap with the other period of time in the same day.";
    const QString order = "the start time should be earlier than the end time.";
    QTest::newRow("touching another") << QTime(12, 0) << QTime(13, 0) << "08:00-12:00 12:00-13:00"
                                      << "";
    // A time edit showing hours and minutes cannot express 23:59:59, so a typed end of 23:59 is
    // taken as the day's end.
    QTest::newRow("to the day's end") << QTime(23, 0) << QTime(23, 59) << "08:00-12:00 23:00-23:59:59"
                                      << "";
    QTest::newRow("reaching into another") << QTime(11, 59) << QTime(13, 0) << unchanged << overlap;
    QTest::newRow("covering another") << QTime(7, 0) << QTime(13, 0) << unchanged << overlap;
    QTest::newRow("same begin as another") << QTime(8, 0) << QTime(8, 30) << unchanged << overlap;
    QTest::newRow("equal times") << QTime(16, 0) << QTime(16, 0) << unchanged << order;
    QTest::newRow("reversed") << QTime(16, 0) << QTime(15, 30) << unchanged << order;
    // One minute is less than the 2.5 minutes of a pixel, so such a bar would have no width to
    // show.
    QTest::newRow("under a pixel") << QTime(16, 0) << QTime(16, 1) << unchanged
                                   << "The time interval is too short, please enlarge the time interval.";
}

void DayCanvasTest::checksTypedTimesAgainstTheDay()
{
    QFETCH(QTime, begin);
    QFETCH(QTime, end);
    QFETCH(QString, expected);
    QFETCH(QString, message);

    DayCanvas day;
    day.load({"08:00-12:00", "14:00-15:00"});
    // Pixel 348 is 14:30, the middle of the second bar. The press makes it the one that typed
    // times go to.
    day.press(348);
    day.release(348);
    QSignalSpy changes(&day.canvas(), &vorel::ScheduleDayScene::SignalTimeItemChange);
    support::SignalLog log(&day.canvas(), {"SetSaveBtnEnable"});

    day.canvas().ModifyTimeItemLastSelect(begin, end, &day.host());

    QCOMPARE(day.periods(), expected);
    QCOMPARE(support::toastText(), message);
    // Refused times must leave no trace but the toast: no report of new times and no save button
    // switched on.
    if (!message.isEmpty()) {
        QCOMPARE(changes.count(), 0);
        QCOMPARE(log.take(), "");
        return;
    }
    // The bar reports its new times at its top centre.
    QCOMPARE(changes.count(), 1);
    vorel::ScheduleTimeItem *pBar = day.bars().last();
    const QPoint top = day.view().mapFromScene(pBar->mapToScene(QPointF(pBar->GetBorderRect().width() / 2, 0)));
    QCOMPARE(changes.first().at(2).toPoint(), day.view().viewport()->mapToGlobal(top));
    QCOMPARE(log.take(), "SetSaveBtnEnable(true)");
}

// Covers a day where no bar was ever pressed and one where the pressed bar is gone. In both the
// typed times are dropped without a toast, and a bar loaded later does not inherit them.
void DayCanvasTest::typedTimesReachNoDeletedBar()
{
    DayCanvas day;
    day.canvas().ModifyTimeItemLastSelect(QTime(1, 0), QTime(2, 0), &day.host());
    QCOMPARE(day.periods(), "");

    day.load({"08:00-09:00"});
    day.press(204);
    day.release(204);
    day.canvas().clear();
    day.load({"10:00-11:00"});
    day.canvas().ModifyTimeItemLastSelect(QTime(1, 0), QTime(2, 0), &day.host());
    QCOMPARE(day.periods(), "10:00-11:00");
    QCOMPARE(support::toastText(), "");
}

void DayCanvasTest::placingWithoutAViewReportsANullPoint()
{
    vorel::ScheduleDayScene canvas(0, 0, 576, 14);
    canvas.AddTimeItem(QTime(8, 0), QTime(9, 0), vorel::ScheduleData::EventType);
    auto *pBar = qobject_cast<vorel::ScheduleTimeItem *>(canvas.items().first()->toGraphicsObject());
    QSignalSpy changes(pBar, &vorel::ScheduleTimeItem::SignalTimeItemChange);
    QSignalSpy modifies(pBar, &vorel::ScheduleTimeItem::SignalTimeItemModify);

    // The two invalid times leave the pixels to decide: x 240 is 10:00, and a width of 24 ends the
    // period at 11:00.
    pBar->SetGeometry(240, 24, QTime(), QTime(), true);

    QCOMPARE(changes.count(), 1);
    // A screen position can only be worked out through a view. This scene has none, so the report
    // carries a null point.
    QCOMPARE(changes.first(), (QVariantList{QTime(10, 0), QTime(11, 0), QPoint()}));
    QCOMPARE(modifies.count(), 1);
    QCOMPARE(pBar->GetItemType(), vorel::ScheduleData::EventType);
}

void DayCanvasTest::deletesSelectedBarsOfTheSelectedDayOnly()
{
    DayCanvas day;
    day.load({"08:00-09:00", "10:00-11:00"});
    support::SignalLog log(&day.canvas(), {"SetSaveBtnEnable", "SignalTimeItemDeleteSelect", "SignalScenceSelect"});
    day.press(204);
    day.release(204);
    QCOMPARE(log.take(), "SignalScenceSelect(true)");

    // The bar is selected but its day is not, so nothing is deleted and nothing is reported. A
    // press announces the day but does not select it; that is left to the host.
    day.canvas().DeleteSelectItem();
    QCOMPARE(day.periods(), "08:00-09:00 10:00-11:00");
    QCOMPARE(log.take(), "");

    day.canvas().SetSelected(true);
    day.canvas().DeleteSelectItem();
    QCOMPARE(day.periods(), "10:00-11:00");
    // The order counts: the selection goes first, then the save button is switched on, and the
    // deletion is reported last.
    QCOMPARE(log.take(), "SignalScenceSelect(false) SetSaveBtnEnable(true) SignalTimeItemDeleteSelect");

    // Nothing selected still counts as a change.
    day.canvas().SetModify(false);
    QCOMPARE(log.take(), "SetSaveBtnEnable(false)");
    day.canvas().DeleteSelectItem();
    QCOMPARE(day.periods(), "10:00-11:00");
    QCOMPARE(log.take(), "SetSaveBtnEnable(true) SignalTimeItemDeleteSelect");
    QVERIFY(day.canvas().HasModify());
}

void DayCanvasTest::fillsBarsInTheColourOfTheirKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("continuous") << int(vorel::ScheduleData::ContinuousType) << QColor(93, 128, 248);
    QTest::newRow("event") << int(vorel::ScheduleData::EventType) << QColor(197, 113, 45);
    QTest::newRow("command") << int(vorel::ScheduleData::CommandType) << QColor(142, 212, 99);
    QTest::newRow("intelligent") << int(vorel::ScheduleData::IntelligentType) << QColor("#a0aade");
    // A number outside the known kinds is painted like an event, but the bar still returns the 7
    // it was given.
    QTest::newRow("unknown") << 7 << QColor(197, 113, 45);
}

void DayCanvasTest::fillsBarsInTheColourOfTheirKind()
{
    QFETCH(int, kind);
    QFETCH(QColor, colour);

    DayCanvas day;
    QCOMPARE(day.canvas().GetItemType(), vorel::ScheduleData::ContinuousType);
    day.canvas().OnTypeChange(vorel::ScheduleData::ScheduleItemType(kind));
    day.drag(100, 150);
    QCOMPARE(day.bars().first()->GetItemType(), kind);
    // Pixel 125 is the middle of the bar drawn from 100 to 150, away from its borders.
    QCOMPARE(day.view().viewport()->grab().toImage().pixelColor(125, 7), colour);

    // A kind chosen later goes to the selected bar.
    day.load({"20:00-21:00"});
    day.press(492);
    day.release(492);
    day.canvas().SetSelectTimeItemType(vorel::ScheduleData::CommandType);
    QCOMPARE(day.bars().first()->GetItemType(), kind);
    QCOMPARE(day.bars().last()->GetItemType(), vorel::ScheduleData::CommandType);
}

void DayCanvasTest::outlinesSelectedBarsOnTheSelectedDayOnly()
{
    DayCanvas day;
    day.load({"08:00-09:00"});
    day.press(204);
    day.release(204);
    const QColor fill(93, 128, 248);
    // The point lies in the top row of the bar, where the outline would run. The bar is selected
    // by the press, yet it shows plain fill until its day is selected too.
    QCOMPARE(day.view().viewport()->grab().toImage().pixelColor(193, 0), fill);

    day.canvas().SetSelected(true);
    QVERIFY(day.canvas().IsSelected());
    QCOMPARE(day.view().viewport()->grab().toImage().pixelColor(193, 0), QColor(Qt::black));
    // The outline must not cover the body, so the middle of the bar keeps its colour.
    QCOMPARE(day.view().viewport()->grab().toImage().pixelColor(204, 7), fill);
}

void DayCanvasTest::showsWhatAPressWouldDo_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("shape");

    // The bar covers pixels 192 to 216. 204 is its middle, while 193 and 214 are near enough to a
    // border to offer resizing.
    QTest::newRow("empty day") << true << 300 << int(Qt::CrossCursor);
    QTest::newRow("body") << true << 204 << int(Qt::OpenHandCursor);
    QTest::newRow("left edge") << true << 193 << int(Qt::SizeHorCursor);
    QTest::newRow("right edge") << true << 214 << int(Qt::SizeHorCursor);
    QTest::newRow("body, editing off") << false << 204 << int(Qt::ArrowCursor);
}

void DayCanvasTest::showsWhatAPressWouldDo()
{
    QFETCH(bool, editable);
    QFETCH(int, x);
    QFETCH(int, shape);

    DayCanvas day;
    day.view().SetCursor(Qt::CrossCursor);
    day.load({"08:00-09:00"});
    day.canvas().SetEnableEdit(editable);
    // From empty space, where the view shows its own cursor.
    QTest::mouseMove(day.view().viewport(), QPoint(100, 7));
    QTRY_COMPARE(day.view().viewport()->cursor().shape(), Qt::CrossCursor);
    QTest::mouseMove(day.view().viewport(), QPoint(x, 7));
    QTRY_COMPARE(int(day.view().viewport()->cursor().shape()), shape);
}

// Builds the view directly, without the call to SetMouseChaned() that other tests use to allow
// dragging. A viewport as large as the view shows that no frame takes up space, so scene and view
// pixels agree.
void DayCanvasTest::viewStartsBlockedAndFrameless()
{
    QWidget host;
    vorel::ScheduleDayScene canvas(0, 0, 576, 14, &host);
    vorel::GraphicsView view(&canvas, &host);
    view.setFixedSize(576, 14);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(view.GetId(), 0);
    QCOMPARE(view.viewport()->size(), QSize(576, 14));
    QCOMPARE(view.mapFromScene(QPointF(300, 7)), QPoint(300, 7));

    canvas.AddTimeItem(QTime(8, 0), QTime(9, 0), vorel::ScheduleData::ContinuousType);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, QPoint(204, 7));
    support::moveMouse(view.viewport(), QPoint(300, 7), Qt::LeftButton);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(300, 7));
    // The press selects, the drag does nothing.
    QCOMPARE(canvas.selectedItems().size(), 1);
    // Without the block the drag would have carried the bar 96 pixels on, to 288. It stays at 192,
    // which is 08:00.
    QCOMPARE(canvas.items().first()->x(), 192.0);
}

void DayCanvasTest::takesKindsByTheNameHostsSpell()
{
    vorel::ScheduleDayScene canvas(0, 0, 576, 14);
    // Qt compares the signature as text in string-based connections, so the slot must be found by
    // the name without its outer namespace.
    QVERIFY(canvas.metaObject()->indexOfSlot("OnTypeChange(ScheduleData::ScheduleItemType)") >= 0);
    // A queued call copies the argument through the meta-type known by that name.
    const vorel::ScheduleData::ScheduleItemType kind = vorel::ScheduleData::CommandType;
    QVERIFY(QMetaObject::invokeMethod(&canvas, "OnTypeChange", Qt::QueuedConnection,
                                      QGenericArgument("ScheduleData::ScheduleItemType", &kind)));
    // The queued call runs only when the event loop turns, which the retrying comparison takes
    // care of.
    QTRY_COMPARE(canvas.GetItemType(), vorel::ScheduleData::CommandType);
}

// Each part deletes the bars from inside a signal while the scene is still handling the press,
// drag or deletion that emitted it. After such a signal the scene must not rely on a bar it held
// before, or this test would touch freed memory.
void DayCanvasTest::survivesAHostThatClearsTheDayFromItsSignals()
{
    DayCanvas day;
    day.load({"08:00-09:00"});
    QObject::connect(&day.canvas(), &vorel::ScheduleDayScene::SignalTimeItemChange, &day.canvas(),
                     [&day] { day.canvas().clear(); });
    day.press(204);
    day.release(204);
    QCOMPARE(day.periods(), "");

    // The first handler has to go, or it would empty the day at a press and hide what the second
    // one does.
    QObject::disconnect(&day.canvas(), &vorel::ScheduleDayScene::SignalTimeItemChange, nullptr, nullptr);
    QObject::connect(&day.canvas(), &vorel::ScheduleDayScene::SetSaveBtnEnable, &day.canvas(),
                     [&day] { day.canvas().clear(); });
    day.press(100);
    day.moveTo(150);
    // The pointer keeps moving after the bar being drawn may already have been cleared, so the
    // rest of the drag has to cope with its loss.
    day.moveTo(200);
    day.release(200);
    QCOMPARE(day.periods(), "");

    // This call emits SetSaveBtnEnable itself and so clears the day. It has to come before load(),
    // or no bar would be left for the deletion below.
    day.canvas().SetModify(false);
    day.load({"08:00-09:00"});
    day.press(204);
    day.release(204);
    day.canvas().SetSelected(true);
    day.canvas().DeleteSelectItem();
    QCOMPARE(day.periods(), "");
}

// Deleting a scene takes its selected bars along, which must not reach a host as a change of
// selection. The counter is a local captured by reference, so the scene has to be deleted before
// the function returns.
void DayCanvasTest::destroyingASelectedDayReportsNothing()
{
    auto *pCanvas = new vorel::ScheduleDayScene(0, 0, 576, 14);
    pCanvas->AddTimeItem(QTime(8, 0), QTime(9, 0), vorel::ScheduleData::ContinuousType);
    pCanvas->items().first()->setSelected(true);
    int iReports = 0;
    QObject::connect(pCanvas, &vorel::ScheduleDayScene::SignalScenceSelect, [&iReports] { ++iReports; });
    iReports = 0;
    delete pCanvas;
    QCOMPARE(iReports, 0);
}

HALVEX_TEST_MAIN(DayCanvasTest)
#include "DayCanvasTest.moc"
