/*
 * Drives a time slider with setters, mouse and wheel input, then reads the outcome back from pixel
 * colours, scroll bar values, signals and the time at the window's centre. Fixture lays out one
 * whole day over a known width, so the small helpers can turn a time or a row into a pixel by
 * plain arithmetic. Tests that scroll, pan or recentre must allow for the shift themselves.
 * Changes usually need the event loop to run before they can be seen, which the fixture's add and
 * pixel take care of.
 */
#include "Support/Input.h"
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Charts/MultiTimeSlider.h>

#include <QFrame>
#include <QImage>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>

using vorel::MultiTimeSlider;
using Segment = vorel::struTimeSliderData::TimeSegmentParam;

namespace {

// The pixel arithmetic below counts on a day of 86400 s, so a date on which the local clock
// changes would not do here.
const QDate kDay(2024, 6, 3);
const QColor kMotion(220, 40, 40);
const QColor kAlarm(40, 200, 60);
// With the day shown whole, the plot runs from x 15 over 570 px: 24 h, 00:00 at x 15 and 12:00 at x 300.
constexpr int kPlotLeft = 15;
constexpr int kPlotWidth = 570;

qint64 dayStart()
{
    // Midnight is taken in local time, so expected times are built from this value rather than
    // from fixed epoch seconds.
    return kDay.startOfDay().toSecsSinceEpoch();
}

int xOf(int iSecondOfDay)
{
    // The division rounds down: 01:30 is 5400 s, 5400 * 570 / 86400 is 35.6, and the result is 15
    // + 35 = 50. That is good enough to hit the inside of a segment, but not to compare times for
    // equality.
    return kPlotLeft + iSecondOfDay * kPlotWidth / 86400;
}

/// Every 19 px of the plot are 2880 s exactly: the column of the k-th such step, and its time.
int exactX(int k)
{
    return kPlotLeft + 19 * k;
}

qint64 exactTime(int k)
{
    // For k = 15 the pair is x 300 and 43200 s, noon, with no rounding on either side, so a test
    // may demand the exact second after a mouse action.
    return dayStart() + 2880 * k;
}

/// The top of row r's segments: rows start at 50, 24 px apart, and their segments 10 px lower.
int segmentTop(int iRow)
{
    // Row 3 gives 132. This holds for the normal mode with the bar at 0; after scrolling, the
    // bar's value has to be subtracted.
    return 60 + 24 * iRow;
}

Segment segment(qint64 llFrom, qint64 llTo, const QColor &colour, int iLevel = 1)
{
    return {QDateTime::fromSecsSinceEpoch(llFrom), QDateTime::fromSecsSinceEpoch(llTo), QBrush(colour), iLevel};
}

void settle()
{
    // The second round gives work that was queued during the first one a chance to run.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

/// A 600 x h slider showing kDay whole at level 9.
struct Fixture
{
    explicit Fixture(int iRows = 1, int iHeight = 200)
    {
        slider.resize(600, iHeight);
        slider.SetTimeSliderCount(uint(iRows));
        slider.SetTimeRange(kDay, kDay);
        // Noon goes to the middle of the window, x 300, so the whole day from 00:00 to 24:00 fills
        // the plot. The tests' fixed x positions rest on this.
        slider.SetSyncTime(uint(dayStart() + 43200));
        slider.show();
        settle();
    }

    void add(int iRow, const QList<Segment> &segments)
    {
        // AddTime works on a local copy, so callers can pass a braced list and their own list
        // stays as it was.
        QList<Segment> list = segments;
        slider.AddTime(list, iRow);
        settle();
    }

    /// Level changes show at the next render, which the mouse time asks for.
    void redraw() { slider.OnUpdateTimeSlider(); }

    QColor pixel(int x, int y)
    {
        // Pending layout and scroll work must be done before the grab, or the picture would show
        // the state before the last call.
        settle();
        return slider.grab().toImage().pixelColor(x, y);
    }

    QScrollBar *bar() const { return slider.findChild<QScrollBar *>(); }
    QFrame *view() const
    {
        // The view is found by class name, not by object name, because the simplified mode test
        // expects the object name to change while it still needs this lookup. The result is null
        // if there is no such frame, and callers use it unchecked.
        for (QFrame *pFrame : slider.findChildren<QFrame *>()) {
            if (pFrame->inherits("vorel::MultiChartView"))
                return pFrame;
        }
        return nullptr;
    }

    MultiTimeSlider slider;
};

} // namespace

class MultiTimeSliderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scrollBarFollowsRowsAndHeight_data();
    void scrollBarFollowsRowsAndHeight();
    void aHiddenBarScrollsBackToTheTop();
    void rowCountsSwitchBackAndForth();
    void rowsGrowOnlyUpToTheCount();
    void showIndexScrollsOnlyWhenNeeded();
    void scrolledRowsStayUnderTheTimeScale();
    void simplifiedModeUsesTenPixelRows();
    void segmentsAreClippedToTheRange();
    void levelFilterHidesLevels();
    void onlyRowZeroSignals();
    void dragOnRowZeroSelects();
    void pressHandlerMayDeleteTheSlider();
    void marqueeMarksAndTrimsRanges();
    void marqueeWithoutRowWarns();
    void panningStopsAtTheLeftSpace();
    void playLinesOnlyWhenNotSynchronised();
    void currentTimeCentresTheWindow_data();
    void currentTimeCentresTheWindow();
    void sizeZeroDrawsNothingAndSurvives();
};

void MultiTimeSliderTest::scrollBarFollowsRowsAndHeight_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("maximum");

    // Content = rows x 24 + 50; the bar's range ends 2 px past the overflow.
    QTest::newRow("8 rows in 150 px") << 8 << 150 << true << 94;
    QTest::newRow("8 rows in 300 px") << 8 << 300 << false << 0;
    // 16 x 24 + 50 is 434, an overflow of exactly zero. The extra 2 px belong to the range only
    // and must not make the bar appear.
    QTest::newRow("16 rows in 434 px fit exactly") << 16 << 434 << false << 0;
    // The layout stops at 64 rows: 1536 + 50 - 200 + 2 = 1388, where 100 rows would have given
    // 2252.
    QTest::newRow("100 rows lay out 64") << 100 << 200 << true << 64 * 24 + 50 - 200 + 2;
    QTest::newRow("no rows") << 0 << 300 << false << 0;
}

void MultiTimeSliderTest::scrollBarFollowsRowsAndHeight()
{
    QFETCH(int, rows);
    QFETCH(int, height);
    QFETCH(bool, shown);
    QFETCH(int, maximum);

    Fixture f(rows, height);
    QCOMPARE(f.bar()->isVisible(), shown);
    QCOMPARE(f.bar()->maximum(), maximum);
    QCOMPARE(f.bar()->singleStep(), 24);
}

void MultiTimeSliderTest::aHiddenBarScrollsBackToTheTop()
{
    Fixture f(8, 150);
    f.add(0, {segment(dayStart(), dayStart() + 86400, kMotion)});
    // Two rows of 24 px move row 0's segments from y 60 up to y 12, and the empty row 2 takes
    // their place at the tested pixel.
    f.bar()->setValue(48);
    QVERIFY(f.pixel(300, segmentTop(0) + 5) != kMotion);

    // At 300 px the 242 px of content fit and the bar hides. If its value stayed at 48, the rows
    // would remain shifted with no bar left to bring them back.
    f.slider.resize(600, 300);
    QVERIFY(!f.bar()->isVisible());
    QCOMPARE(f.bar()->value(), 0);
    QCOMPARE(f.pixel(300, segmentTop(0) + 5), kMotion);
}

void MultiTimeSliderTest::rowCountsSwitchBackAndForth()
{
    Fixture f(16, 200);
    for (int iRow = 0; iRow < 16; ++iRow)
        f.add(iRow, {segment(dayStart() + 3600, dayStart() + 7200, kAlarm)});
    // Four rows need 146 px, less than the 200 px available, so the bar has to go and then return
    // with the full range for 16 rows.
    f.slider.SetTimeSliderCount(4);
    QVERIFY(!f.bar()->isVisible());
    f.slider.SetTimeSliderCount(16);
    QCOMPARE(f.bar()->maximum(), 16 * 24 + 50 - 200 + 2);

    // Row 15 keeps its segments and is reached by scrolling.
    f.slider.SetShowIndex(15);
    QCOMPARE(f.bar()->value(), f.bar()->maximum());
    // The bar's maximum is 236, so the pixel is 420 - 236 + 5 = 189, still inside the 200 px
    // height. Its x stands for 01:30, the middle of the segment.
    const int y = segmentTop(15) - f.bar()->value() + 5;
    QCOMPARE(f.pixel(xOf(5400), y), kAlarm);
}

void MultiTimeSliderTest::rowsGrowOnlyUpToTheCount()
{
    Fixture f(4, 300);
    f.slider.SetTimeSliderCount(2);
    f.slider.SetTimeSliderCount(4);
    f.slider.SetTimeSliderCount(4);
    // Rows 0 to 3 were asked for, and a lowered count keeps painting them; a fifth row never existed.
    for (int iRow : {3, 4})
        f.add(iRow, {segment(dayStart(), dayStart() + 86400, kMotion)});
    QCOMPARE(f.pixel(300, segmentTop(3) + 5), kMotion);
    // The pixel lies at y 161, well inside the 300 px window, so a missing colour means that the
    // row was not created and not that it is out of sight.
    QVERIFY(f.pixel(300, segmentTop(4) + 5) != kMotion);
}

void MultiTimeSliderTest::showIndexScrollsOnlyWhenNeeded()
{
    Fixture f(16, 200);
    f.slider.SetShowIndex(5);
    QCOMPARE(f.bar()->value(), 48);
    // Rows 2 to 5 count as visible from the first visible row 2.
    f.slider.SetShowIndex(2);
    QCOMPARE(f.bar()->value(), 48);
    // Row 1 lies just above the first visible row 2. The bar is expected to go right back to 0,
    // not to 24, the offset of row 1 itself.
    f.slider.SetShowIndex(1);
    QCOMPARE(f.bar()->value(), 0);
}

void MultiTimeSliderTest::scrolledRowsStayUnderTheTimeScale()
{
    Fixture f(8, 150);
    for (int iRow = 0; iRow < 8; ++iRow)
        f.add(iRow, {segment(dayStart(), dayStart() + 86400, kMotion)});
    // Row 1's segments now reach up under the top band, which the time scale covers.
    f.bar()->setValue(48);
    // This pixel is at y 40, above the 50 px where rows begin; row 3's pixel at y 89 shows that
    // the same colour is painted further down.
    QVERIFY(f.pixel(300, segmentTop(1) - 48 + 4) != kMotion);
    QCOMPARE(f.pixel(300, segmentTop(3) - 48 + 5), kMotion);
}

void MultiTimeSliderTest::simplifiedModeUsesTenPixelRows()
{
    Fixture f(16, 100);
    f.slider.SetShowSimplifyMode();
    QCOMPARE(f.slider.GetHintHeight(), 24);
    QCOMPARE(f.view()->objectName(), QString("SimplifyMultiChartView"));
    QCOMPARE(f.bar()->singleStep(), 10);
    // Rows are 10 px high with 10 px above them: 160 + 10 - 100 + 2 = 72. Showing row 5 then
    // scrolls by 20, again two rows.
    QCOMPARE(f.bar()->maximum(), 16 * 10 + 10 - 100 + 2);
    f.slider.SetShowIndex(5);
    QCOMPARE(f.bar()->value(), 20);

    // Later segments use the compact rows: row 1 starts at 10 + 10 + 1.
    f.slider.SetShowIndex(0);
    f.add(1, {segment(dayStart(), dayStart() + 86400, kAlarm)});
    QCOMPARE(f.pixel(300, 25), kAlarm);
    // y 19 still belongs to row 0, which has no segments, so colour there would mean that row 1
    // starts too high.
    QVERIFY(f.pixel(300, 19) != kAlarm);
}

void MultiTimeSliderTest::segmentsAreClippedToTheRange()
{
    Fixture f(3, 200);
    // Centre the window on the range's first second: 00:00 of kDay stands at x 300.
    f.slider.SetSyncTime(uint(dayStart()));
    const qint64 t0 = dayStart();
    f.add(0, {segment(t0 - 3600, t0 + 3600, kMotion)});
    // 90000 s are 25 h, so this segment sticks out of the one-day range at both ends, while the
    // first one does so only at the start.
    f.add(1, {segment(t0 - 3600, t0 + 90000, kMotion)});
    f.add(2, {segment(t0 - 7200, t0 - 3600, kMotion)});

    // Ten pixels are about 1516 s, or 25 minutes. Both probes therefore lie within the hour that
    // the segments reach to either side of midnight, and only clipping can make them differ.
    for (int iRow : {0, 1}) {
        QVERIFY2(f.pixel(290, segmentTop(iRow) + 5) != kMotion, "before the range");
        QVERIFY2(f.pixel(310, segmentTop(iRow) + 5) == kMotion, "inside the range");
    }
    // The x works out as 300 - 23 - 5 = 272. Unclipped, the segment would cover roughly x 253 to
    // 276, so the probe sits where it would have been painted.
    QVERIFY(f.pixel(300 - 3600 * kPlotWidth / 86400 - 5, segmentTop(2) + 5) != kMotion);
}

void MultiTimeSliderTest::levelFilterHidesLevels()
{
    Fixture f(2, 200);
    const qint64 t0 = dayStart();
    for (int iRow : {0, 1})
        f.add(iRow, {segment(t0, t0 + 3600 * 6, kMotion, 1), segment(t0 + 3600 * 12, t0 + 3600 * 18, kAlarm, 2)});
    // Gives two characters per row, the level's digit where its colour shows and a dash where it
    // does not: "-2" means nothing at 03:00 but level 2 at 15:00. The redraw must come first, as a
    // level change alone does not repaint.
    auto shows = [&](int iRow) {
        f.redraw();
        QString str;
        str += f.pixel(xOf(3 * 3600), segmentTop(iRow) + 5) == kMotion ? "1" : "-";
        str += f.pixel(xOf(15 * 3600), segmentTop(iRow) + 5) == kAlarm ? "2" : "-";
        return str;
    };

    // An empty list filters nothing, so both levels stay visible in both rows.
    f.slider.AddTimeLevels({});
    QCOMPARE(shows(0) + shows(1), QString("1212"));
    f.slider.AddTimeLevels({2});
    QCOMPARE(shows(0) + shows(1), QString("-2-2"));
    // The same call with level 2 hides nothing after ClearTimeLevel, although it hid level 1 just
    // before. The outcome depends on the calls that went ahead of it, so the order of these steps
    // matters.
    f.slider.ClearTimeLevel();
    f.slider.AddTimeLevels({2});
    QCOMPARE(shows(0) + shows(1), QString("1212"));
    f.slider.OnFilterTriggered({1});
    QCOMPARE(shows(0) + shows(1), QString("1-1-"));
    // Level 1 disappears from row 1 only. Level 2 is still filtered out, which leaves that row
    // with two dashes while row 0 keeps its "1".
    f.slider.RemoveTimeByTimeLevel(1, 1);
    QCOMPARE(shows(0) + shows(1), QString("1---"));
}

void MultiTimeSliderTest::onlyRowZeroSignals()
{
    Fixture f(2, 200);
    for (int iRow : {0, 1})
        f.add(iRow, {segment(dayStart(), dayStart() + 86400, kMotion)});
    // SignalSelect is logged too, so the expected strings also demand that a plain click selects
    // nothing.
    support::SignalLog log(&f.slider, {"SignalClicked", "SignalMouseClick", "SignalSelect"});

    QTest::mouseClick(&f.slider, Qt::LeftButton, {}, QPoint(300, segmentTop(1) + 5));
    QCOMPARE(log.take(), QString());
    QTest::mouseClick(&f.slider, Qt::LeftButton, {}, QPoint(300, segmentTop(0) + 5));
    const QString t = QString::number(dayStart() + 43200);
    // SignalMouseClick is expected in two forms, with the time alone and with row and time, after
    // SignalClicked. The string fixes their order as well; x 300 stands for noon.
    QCOMPARE(log.take(), QString("SignalClicked(0) SignalMouseClick(%1) SignalMouseClick(0,%1)").arg(t));
}

void MultiTimeSliderTest::dragOnRowZeroSelects()
{
    Fixture f(1, 200);
    f.add(0, {segment(dayStart(), dayStart() + 86400, kMotion)});
    support::SignalLog log(&f.slider, {"SignalSelect"});

    // Right to left: the press time comes first, so begin is after end.
    support::dragMouse(&f.slider, QPoint(exactX(15), segmentTop(0) + 5), QPoint(exactX(4), segmentTop(0) + 5));
    QCOMPARE(log.take(), QString("SignalSelect(0,%1,%2)").arg(exactTime(15)).arg(exactTime(4)));
    // Noon is still at the centre: dragging over the row selects and must not pan, unlike a drag
    // on the top band.
    QCOMPARE(f.slider.CurrentTime().toSecsSinceEpoch(), dayStart() + 43200);
}

void MultiTimeSliderTest::pressHandlerMayDeleteTheSlider()
{
    auto *pFixture = new Fixture(1, 200);
    pFixture->add(0, {segment(dayStart(), dayStart() + 86400, kMotion)});
    QPointer<MultiTimeSlider> pSlider(&pFixture->slider);
    // The slider is a member of the heap fixture, so the handler destroys it while it is still
    // handling the press. Whatever the slider does after emitting must not touch its own members.
    connect(pSlider, qOverload<int>(&MultiTimeSlider::SignalClicked), this, [&] { delete pFixture; });
    // Only a press is sent, since a full click would go on to release the button on a destroyed
    // widget.
    QTest::mousePress(pSlider, Qt::LeftButton, {}, QPoint(300, segmentTop(0) + 5));
    QVERIFY(pSlider.isNull());
}

void MultiTimeSliderTest::marqueeMarksAndTrimsRanges()
{
    Fixture f(3, 200);
    f.view()->setProperty("m_bOpenSelectRect", true);
    QVERIFY(f.slider.IsOpenSelectRect());
    const qint64 t0 = dayStart();
    f.add(1, {segment(t0 + 4 * 3600, t0 + 8 * 3600, kMotion), segment(t0 + 16 * 3600, t0 + 20 * 3600, kAlarm)});

    // From 02:24 to 09:36 in row 1.
    support::dragMouse(&f.slider, QPoint(exactX(3), segmentTop(1) - 5), QPoint(exactX(12), segmentTop(1) - 5));
    QCOMPARE(f.slider.GetSelectIndex(), 1u);

    // A value that is no valid answer here, so the check below proves that the call wrote the row.
    uint uRow = 99;
    QList<MultiTimeSlider::SelectedData> ranges;
    f.slider.GetMarqueeAreaRects(uRow, ranges);
    QCOMPARE(uRow, 1u);
    QCOMPARE(ranges.size(), 1);
    QCOMPARE(ranges.at(0).begin, double(exactTime(3)));
    QCOMPARE(ranges.at(0).end, double(exactTime(12)));

    // The marquee from 02:24 to 09:36 is cut down to the segment it covers, 04:00 to 08:00. The
    // segment from 16:00 lies outside and adds no range.
    f.slider.GetValidMarqueeAreaRects(uRow, ranges);
    QCOMPARE(ranges.size(), 1);
    QCOMPARE(ranges.at(0).begin, double(t0 + 4 * 3600));
    QCOMPARE(ranges.at(0).end, double(t0 + 8 * 3600));

    f.slider.ClearMarqueeArea();
    f.slider.GetMarqueeAreaRects(uRow, ranges);
    // The largest uint, -1 converted, stands for no row.
    QCOMPARE(uRow, 0xFFFFFFFFu);
    QVERIFY(ranges.isEmpty());
}

void MultiTimeSliderTest::marqueeWithoutRowWarns()
{
    Fixture f;
    uint uRow = 0;
    QList<MultiTimeSlider::SelectedData> ranges{{1, 2}};
    // Qt Test fails the test if this message never arrives, and the text has to match to the
    // letter.
    QTest::ignoreMessage(QtWarningMsg, "CMultiTimeSlider::GetValidMarqueeAreaRects: uIndex == static_cast<uint>(-1) "
                                       "|| static_cast<int>(uIndex) >= vsChartSeries.size()");
    f.slider.GetValidMarqueeAreaRects(uRow, ranges);
    // The range put in beforehand is still there, so the refused call left the caller's list
    // alone.
    QCOMPARE(ranges.size(), 1);
}

void MultiTimeSliderTest::panningStopsAtTheLeftSpace()
{
    Fixture f(1, 200);
    // Dragging the top band to the right shows earlier times, down to 12 h before the range at level 9.
    support::dragMouse(&f.slider, QPoint(100, 20), QPoint(100 + 19 * 5, 20));
    QCOMPARE(f.slider.CurrentTime().toSecsSinceEpoch(), dayStart() + 43200 - 5 * 2880);
    // 480 px would be about 20 h, but only 8 h are left before the centre reaches 00:00, where
    // panning stops.
    support::dragMouse(&f.slider, QPoint(100, 20), QPoint(580, 20));
    QCOMPARE(f.slider.CurrentTime().toSecsSinceEpoch(), dayStart());
}

void MultiTimeSliderTest::playLinesOnlyWhenNotSynchronised()
{
    Fixture f(1, 200);
    const QColor yellow(Qt::yellow);
    QVERIFY(f.slider.IsSyncTime());
    f.slider.SetPlayTime(0, uint(exactTime(7)), false);
    QVERIFY(f.pixel(exactX(7), 70) != yellow);

    f.slider.CloseSynTime();
    // The play time is set again after synchronising ends, and only then is a line expected at x
    // 148.
    f.slider.SetPlayTime(0, uint(exactTime(7)), false);
    QCOMPARE(f.pixel(exactX(7), 70), yellow);
    // Only row 0 has a play line, and the mid line is gone.
    f.slider.SetPlayTime(1, uint(exactTime(9)), false);
    QVERIFY(f.pixel(exactX(9), 70) != yellow);
    QVERIFY(f.pixel(300, 70) != yellow);
    f.slider.OpenSynTime();
    QVERIFY(f.pixel(exactX(7), 70) != yellow);

    // Following a time outside the 12-hour window recentres on it, clamped to the range.
    f.slider.CloseSynTime();
    f.slider.OnSlotZoomOut();
    // This time lies nearly 28 h before the day. With the last argument true the window follows
    // it, but no further than the range's first second.
    f.slider.SetPlayTime(0, uint(dayStart() - 100000), true);
    QCOMPARE(f.slider.CurrentTime().toSecsSinceEpoch(), dayStart());
}

void MultiTimeSliderTest::currentTimeCentresTheWindow_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<qint64>("centre"); // seconds after the day's start

    QTest::newRow("no time: the window stays") << QDateTime() << qint64(43200);
    QTest::newRow("within the day") << QDateTime(kDay, QTime(8, 0)) << qint64(8 * 3600);
    // Seconds before 1970 are negative and those of 2110 exceed 32 unsigned bits, so a plain
    // conversion to uint would wrap round to some unrelated time. Both must end at the nearer edge
    // of the range.
    QTest::newRow("before 1970: the day's start") << QDateTime(QDate(1960, 5, 1), QTime(8, 0)) << qint64(0);
    QTest::newRow("after 2106: the next day's start") << QDateTime(QDate(2110, 5, 1), QTime(8, 0)) << qint64(86400);
}

void MultiTimeSliderTest::currentTimeCentresTheWindow()
{
    QFETCH(QDateTime, time);
    QFETCH(qint64, centre);

    Fixture f;
    QSignalSpy dates(&f.slider, SIGNAL(SignalCalendarDateChanged(QDate)));
    f.slider.SetCurrentTime(time);
    QCOMPARE(f.slider.CurrentTime().toSecsSinceEpoch() - dayStart(), centre);
    QVERIFY(!dates.isEmpty());
    // The signal carries the date that was asked for, not the clamped one; for the row without a
    // time this is a null date.
    QCOMPARE(dates.last().first().toDate(), time.date());
}

void MultiTimeSliderTest::sizeZeroDrawsNothingAndSurvives()
{
    QWidget host;
    host.resize(200, 200);
    // The slider is a child because a window system may refuse a top-level window of no size. The
    // host owns and deletes it.
    auto *pSlider = new MultiTimeSlider(&host);
    MultiTimeSlider &slider = *pSlider;
    slider.setGeometry(0, 0, 0, 0);
    slider.SetTimeSliderCount(16);
    slider.SetTimeRange(kDay, kDay);
    host.show();
    QList<Segment> list{segment(dayStart(), dayStart() + 3600, kMotion)};
    slider.AddTime(list, 3);
    slider.SetShowIndex(12);
    support::moveMouse(&slider, QPoint(0, 0));
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(0, 0));
    // The wheel event is built by hand and sent straight to the slider, as no pointer position
    // could lie inside an empty widget.
    QWheelEvent wheel(QPointF(0, 0), QPointF(0, 0), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&slider, &wheel);
    settle();
    QCOMPARE(slider.size(), QSize(0, 0));
    // Grabbing an empty widget yields a null pixmap, so reaching this line without a crash is the
    // real result of the test.
    QVERIFY(slider.grab().isNull());
}

HALVEX_TEST_MAIN(MultiTimeSliderTest)
#include "MultiTimeSliderTest.moc"
