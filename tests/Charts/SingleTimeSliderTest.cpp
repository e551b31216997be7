/*
 * Drives a slider widget with synthetic input and checks it in two ways that must agree: the times
 * its clicks report and the columns of colour it draws. The Line fixture sizes the widget so that
 * the plot is exactly 500 pixels wide, which makes each zoom level a fixed scale, 172.8 s a pixel
 * at 24 hours and 1.44 s at 12 minutes. A test sets the time zone if it needs one, builds the
 * fixture, centres the window with a play time and then reads clicks or pixels. The chart renders
 * later, from the event loop, so the fixture flushes events between a change and a reading.
 * Further tests cover signals, render counts, a widget of no size and deletion of the slider from
 * its own signals.
 */
#include "Support/Input.h"
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Charts/SingleTimeSlider.h>

#include <QFrame>
#include <QPointer>
#include <QSignalSpy>

using vorel::SingleTimeSlider;
using Segment = vorel::struTimeSliderData::TimeSegmentParam;

namespace {

constexpr int kLeft = 24;  // the plot's left margin
constexpr int kPlot = 500; // plot width in the maximised look
// Clicks and segment colours are both read on this row, because the groove takes clicks and shows
// the segments. Row 27 still belongs to it and row 40 no longer does.
constexpr int kGrooveRow = 30;
// Below the groove, so a segment's colour cannot hide the tick marks that are read here.
constexpr int kTickRow = 47;
const QColor kRecorded(0, 160, 60);
const QColor kTick(255, 0, 255);
const QDate kDay(2024, 6, 3);

// Ticks in a colour of their own; labels and the mid line out of the way of the pixels read.
const char *const kSheet = "vorel--SingleChartView { qproperty-m_colorScaleLine: #ff00ff;"
                           " qproperty-m_colorAxisText: transparent; qproperty-m_colorAxisSmallText: transparent;"
                           " qproperty-m_bShowMidLine: false; }";

// The texts end in Z, so the result does not depend on the local zone. The data functions rely on
// that, as they run before the test function sets the zone of its row.
qint64 secs(const char *szIsoUtc)
{
    return QDateTime::fromString(szIsoUtc, Qt::ISODate).toSecsSinceEpoch();
}

// Gives a local time, so the zone must be set before the clock fields of the result are read.
QDateTime at(qint64 llTime)
{
    return QDateTime::fromSecsSinceEpoch(llTime);
}

/// Counts the render requests that reach the chart view.
class RenderCounter : public QObject
{
public:
    int iRenders = 0;

protected:
    // Installed on the view, so it sees each event before the view does. Returning false passes
    // the event on; the render still happens and only the count is added.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::User)
            ++iRenders;
        return false;
    }
};

/// A maximised time line with a 500-pixel plot over one day, shown and rendered.
struct Line
{
    // The default width is 24 + 500 + 100 = 624 pixels: left margin, plot, and the right margin of
    // the maximised look. Another width changes the seconds a pixel that the tests calculate with.
    explicit Line(const QDate &day = kDay, int iWidth = kLeft + kPlot + 100)
    {
        // Set before the first show, so that the first rendering already has the test's colours.
        slider.setStyleSheet(kSheet);
        slider.SetTimeRange(day, day);
        slider.ShowMaxsize();
        slider.resize(iWidth, 60);
        slider.show();
        // The chart view is reached as a direct child frame, without a name, so the tests need no
        // access to the slider's private parts.
        view = slider.findChild<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
        // Panning needs the view under the mouse, which synthetic input does not set.
        view->setAttribute(Qt::WA_UnderMouse);
        flush();
    }

    // Delivers what has been posted, render requests included, and then the rest of the pending
    // events. It is static so that tests that build a bare slider can use it too.
    static void flush()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // Zooming out narrows the window: one step from 24 hours gives 12 hours, five steps give 12
    // minutes.
    void zoomOut(int iSteps)
    {
        while (iSteps-- > 0)
            slider.OnSlotZoomOut();
        flush();
    }

    // Puts the time in the middle of the window, unless it lies outside the range or an arrow move
    // is still being held. The flush then renders the new window, so clicks and pixels may be read
    // at once.
    void playAt(qint64 llTime)
    {
        slider.OnPlayTime(at(llTime));
        flush();
    }

    qint64 current() { return slider.CurrentTime().toSecsSinceEpoch(); }

    /// The time that a click at column x reports, or -1 for none.
    qint64 timeAt(int x, int y = kGrooveRow)
    {
        // A fresh spy for each call sees just this click. The click leaves the window where it is,
        // so the results of successive calls can be subtracted from each other.
        QSignalSpy spy(&slider, SIGNAL(SignalMouseClick(time_t)));
        QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(x, y));
        // The -1 stands apart from real results because the days used here lie after 1970, where
        // times are positive.
        return spy.isEmpty() ? -1 : qint64(spy.first().first().value<time_t>());
    }

    QImage image()
    {
        flush();
        return slider.grab().toImage();
    }

    /// The first and last column of row y in the colour, or (-1, -1).
    QPair<int, int> columns(const QColor &colour, int y = kGrooveRow)
    {
        const QImage img = image();
        QPair<int, int> found(-1, -1);
        for (int x = 0; x < img.width(); ++x) {
            // The comparison is exact, so a blended or antialiased pixel does not count as part of
            // the segment.
            if (img.pixelColor(x, y) != colour)
                continue;
            if (found.first < 0)
                found.first = x;
            // Moves on with each match, so gaps between the first and the last column go
            // unnoticed.
            found.second = x;
        }
        return found;
    }

    /// The right column of each tick mark.
    QList<int> ticks()
    {
        const QImage img = image();
        QList<int> list;
        for (int x = 0; x < img.width(); ++x) {
            // A run of tick-coloured pixels counts once, at its last column, whatever the width of
            // the mark. The check of the image width comes first, so that the pixel after the last
            // column is never read.
            if (img.pixelColor(x, kTickRow) == kTick
                && (x + 1 == img.width() || img.pixelColor(x + 1, kTickRow) != kTick))
                list << x;
        }
        return list;
    }

    SingleTimeSlider slider;
    QFrame *view = nullptr;
};

} // namespace

class SingleTimeSliderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each data row as well as after each plain test, so a zone set for one row does
    // not reach the next one.
    void cleanup() { support::setTimeZone("UTC"); }

    void segmentsTicksAndClicksAgree_data();
    void segmentsTicksAndClicksAgree();
    void segmentsAreClippedToTheDays_data();
    void segmentsAreClippedToTheDays();
    void refusesBadRanges();
    void zoomLevels_data();
    void zoomLevels();
    void wheelKeepsTheTimeUnderTheMouse();
    void dragPansWithinTheRange_data();
    void dragPansWithinTheRange();
    void clicksCountOnlyOnTheGroove_data();
    void clicksCountOnlyOnTheGroove();
    void playTimesWaitForTheMoveToEnd();
    void leaveIsDelayed();
    void rendersOncePerCall();
    void oddSizesAndDataDrawNothingWrong();
    void resetKeepsWindowAndRange();
    void hostMayDeleteTheSliderFromAClick();
};

void SingleTimeSliderTest::segmentsTicksAndClicksAgree_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<qint64>("centre");

    // At 01:00 UTC the local clock jumps from 02:00 to 03:00. The segment of 100 s on either side
    // spans the jump, so positions calculated from local clock readings would be an hour out.
    QTest::newRow("Berlin, clocks go forward")
        << QByteArray("Europe/Berlin") << QDate(2024, 3, 31) << secs("2024-03-31T01:00:00Z");
    // Here the local hour from 02:00 to 03:00 occurs twice, and a clock reading alone does not
    // tell which of the two is meant.
    QTest::newRow("Berlin, clocks go back")
        << QByteArray("Europe/Berlin") << QDate(2024, 10, 27) << secs("2024-10-27T01:00:00Z");
    // This day begins at 01:00 local time, so code that builds its start from 00:00 would ask for
    // a time that does not exist.
    QTest::newRow("Santiago, midnight skipped")
        << QByteArray("America/Santiago") << QDate(2024, 9, 8) << secs("2024-09-08T05:00:00Z");
    // Midnight UTC is 05:30 here. Ticks placed on full UTC hours would read half past and fail the
    // minute check.
    QTest::newRow("Kolkata, half-hour offset")
        << QByteArray("Asia/Kolkata") << QDate(2024, 6, 3) << secs("2024-06-03T00:00:00Z");
    // Beyond January 2038, where seconds no longer fit a signed 32-bit number.
    QTest::newRow("UTC, 2040") << QByteArray("UTC") << QDate(2040, 6, 15) << secs("2040-06-15T12:00:00Z");
    QTest::newRow("Berlin, June 2040") << QByteArray("Europe/Berlin") << QDate(2040, 6, 15)
                                       << secs("2040-06-15T10:00:00Z");
}

void SingleTimeSliderTest::segmentsTicksAndClicksAgree()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, day);
    QFETCH(qint64, centre);
    support::setTimeZone(zone.constData());

    Line line(day);
    line.slider.AddTime(at(centre - 100), at(centre + 100), kRecorded, 1);
    line.zoomOut(5); // 720 s over 500 px
    line.playAt(centre);
    QCOMPARE(line.current(), centre);

    // A click reports the second under the pointer: 1.44 s a pixel from centre - 360.
    QCOMPARE(line.timeAt(kLeft) - centre, -360);
    // The middle of the plot is the play time: 250 pixels * 1.44 s = 360 s after the left edge.
    QCOMPARE(line.timeAt(kLeft + 250) - centre, 0);
    // The last column starts 499 * 1.44 = 718.56 s after the left edge. Fractions are dropped,
    // which gives 718 - 360 = 358.
    QCOMPARE(line.timeAt(kLeft + kPlot - 1) - centre, 358);

    // The segment is drawn where clicks report its times.
    const QPair<int, int> cols = line.columns(kRecorded);
    // The segment starts 260 s and ends 460 s after the left edge: 24 + 260 / 1.44 = 204.6 and 24
    // + 460 / 1.44 = 343.4, rounded to 205 and 343.
    QCOMPARE(cols, qMakePair(205, 343));
    // The column before the segment must report a time before its start, and the first coloured
    // one a time at or after it. Clicks at 204 and 205 give -101 and -100 s from the centre.
    QVERIFY(line.timeAt(cols.first - 1) < centre - 100 && centre - 100 <= line.timeAt(cols.first));
    QVERIFY(line.timeAt(cols.second) <= centre + 100 && centre + 100 <= line.timeAt(cols.second + 1));

    // A whole day: a tick every two hours, each at a full local hour.
    line.slider.OnSlotZoomIn();
    line.slider.OnSlotZoomIn();
    line.slider.OnSlotZoomIn();
    line.slider.OnSlotZoomIn();
    line.slider.OnSlotZoomIn();
    // Five steps in undo the five steps out. This call centres the time again and flushes, so that
    // the ticks are read from the 24-hour window.
    line.playAt(centre);
    const QList<int> ticks = line.ticks();
    // Twelve intervals of two hours have 13 ends if a tick falls on both edges of the window, and
    // 12 ticks otherwise.
    QVERIFY2(ticks.size() >= 12, qPrintable(QString::number(ticks.size())));
    for (int x : ticks) {
        if (x == kLeft + 1 || x == kLeft + kPlot - 1)
            continue; // ticks on the window's edges are drawn a pixel inwards
        const QTime shown = at(line.timeAt(x)).time();
        // A pixel is 172.8 s wide.
        const int iMinute = shown.minute();
        // Allows one column of error: a pixel early reads about 57:07 and a pixel late about
        // 02:52.
        QVERIFY2(iMinute >= 57 || iMinute <= 2, qPrintable(shown.toString()));
    }
}

void SingleTimeSliderTest::segmentsAreClippedToTheDays_data()
{
    // Local times, read once the zone is set; an empty end is an invalid time.
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("first"); // seconds after the day's start; -1: not drawn
    QTest::addColumn<int>("last");

    const QDate d = kDay;
    const QByteArray utc("UTC");
    // The expected part starts at the day's first second, as the hour before it lies outside the
    // range.
    QTest::newRow("begins the day before") << utc << d << "2024-06-02 23:00"
                                           << "2024-06-03 01:00" << 0 << 3600;
    // The window ends 12 hours after the day's start, so 43200 is the last second that can be
    // seen, although the segment goes on.
    QTest::newRow("covers the day") << utc << d << "2024-06-02 23:00"
                                    << "2024-06-04 01:00" << 0 << 43200;
    // Begin and end meet at the day's first second, and a segment of no length is still drawn as
    // one column.
    QTest::newRow("ends at the day's start") << utc << d << "2024-06-02 23:00"
                                             << "2024-06-03 00:00" << 0 << 0;
    QTest::newRow("inside") << utc << d << "2024-06-03 02:00"
                            << "2024-06-03 03:00" << 7200 << 10800;
    QTest::newRow("the day after") << utc << d << "2024-06-04 00:30"
                                   << "2024-06-04 01:00" << -1 << -1;
    QTest::newRow("reversed") << utc << d << "2024-06-03 03:00"
                              << "2024-06-03 02:00" << -1 << -1;
    QTest::newRow("no end") << utc << d << "2024-06-03 02:00"
                            << "" << -1 << -1;
    // The day starts at 01:00 local time, so an end at 02:00 is 3600 s after the start and not
    // 7200.
    QTest::newRow("Santiago, from before the skipped midnight")
        << QByteArray("America/Santiago") << QDate(2024, 9, 8) << "2024-09-07 23:30"
        << "2024-09-08 02:00" << 0 << 3600;
    // A segment of 230 years must be cut to the window without an overflow in its pixel positions.
    QTest::newRow("1970 to 2200") << utc << d << "1970-01-01 00:00"
                                  << "2200-01-01 00:00" << 0 << 43200;
}

void SingleTimeSliderTest::segmentsAreClippedToTheDays()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, day);
    QFETCH(QString, begin);
    QFETCH(QString, end);
    QFETCH(int, first);
    QFETCH(int, last);
    support::setTimeZone(zone.constData());
    // Needs the row's zone to be set already. The empty text of the "no end" row does not match
    // the format and so gives the invalid time wanted there.
    const auto local = [](const QString &strTime) { return QDateTime::fromString(strTime, "yyyy-MM-dd hh:mm"); };

    Line line(day);
    QList<Segment> segments{{local(begin), local(end), kRecorded, 2}};
    line.slider.AddTime(segments);
    // A time before the range centres its first second: the window shows 12 hours either side of it.
    line.playAt(day.addDays(-3).startOfDay().toSecsSinceEpoch());
    const qint64 llStart = day.startOfDay().toSecsSinceEpoch();
    QCOMPARE(line.current(), llStart);

    const QPair<int, int> cols = line.columns(kRecorded);
    // With no column expected there is nothing to measure, and the checks below would compare
    // positions with -1.
    if (first < 0) {
        QCOMPARE(cols.first, -1);
        return;
    }
    // 172.8 s a pixel, from 12 hours before the start.
    const auto column = [](int iSecs) { return qMin(kLeft + qRound((iSecs + 43200) / 172.8), kLeft + kPlot); };
    // The day's start falls at 24 + 43200 / 172.8 = column 274, and an hour later is column 295.
    // One column either way is allowed for rounding.
    QVERIFY2(qAbs(cols.first - column(first)) <= 1, qPrintable(QString::number(cols.first)));
    QVERIFY2(qAbs(cols.second - column(last)) <= 1, qPrintable(QString::number(cols.second)));
}

void SingleTimeSliderTest::refusesBadRanges()
{
    support::setTimeZone("America/Santiago");
    SingleTimeSlider slider;
    QDateTime begin, end;

    // The day before the skipped midnight ends at the next day's first second, 01:00.
    slider.SetTimeRange(QDate(2024, 9, 7), QDate(2024, 9, 7));
    slider.GetTimeRange(begin, end);
    QCOMPARE(begin.toString("yyyy-MM-dd hh:mm:ss"), QString("2024-09-07 00:00:00"));
    QCOMPARE(end.toString("yyyy-MM-dd hh:mm:ss"), QString("2024-09-07 23:59:59"));
    // Although the next day lacks its first hour, this day has its full 86400 seconds; the end
    // given is the last second inside the range, hence 86399.
    QCOMPARE(begin.secsTo(end), 86399);

    slider.SetTimeRange(QDate(2024, 9, 8), QDate(2024, 9, 10));
    slider.GetTimeRange(begin, end);
    QCOMPARE(begin.toString("yyyy-MM-dd hh:mm:ss"), QString("2024-09-08 01:00:00"));
    QCOMPARE(end.toString("yyyy-MM-dd hh:mm:ss"), QString("2024-09-10 23:59:59"));

    // Reversed, wholly invalid and half invalid ranges are ignored, and the last good range stays
    // in force.
    for (const auto &range : {qMakePair(QDate(2024, 9, 12), QDate(2024, 9, 11)), qMakePair(QDate(), QDate()),
                              qMakePair(QDate(2024, 9, 11), QDate())}) {
        slider.SetTimeRange(range.first, range.second);
        slider.GetTimeRange(begin, end);
        QCOMPARE(begin.toString("yyyy-MM-dd hh:mm:ss"), QString("2024-09-08 01:00:00"));
    }
}

void SingleTimeSliderTest::zoomLevels_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("moveStep");
    QTest::addColumn<int>("tickCount");

    // The arrow step is a twelfth of the span, and the ticks stand one step apart. Twelve steps
    // have 13 ends, both edges of the window included.
    QTest::newRow("maximised") << "" << 86400 << 7200 << 13;
    QTest::newRow("zoom in stops at 24 hours") << "in" << 86400 << 7200 << 13;
    QTest::newRow("12 hours") << "out" << 43200 << 3600 << 13;
    QTest::newRow("6 hours") << "out out" << 21600 << 1800 << 13;
    QTest::newRow("2 hours") << "out out out" << 7200 << 600 << 13;
    QTest::newRow("1 hour") << "out out out out" << 3600 << 300 << 13;
    QTest::newRow("12 minutes") << "out out out out out" << 720 << 60 << 13;
    QTest::newRow("zoom out stops at 12 minutes") << "out out out out out out" << 720 << 60 << 13;
    QTest::newRow("back in widens") << "out out in" << 43200 << 3600 << 13;
    QTest::newRow("wheel forwards widens") << "out out wheel+" << 43200 << 3600 << 13;
    QTest::newRow("wheel backwards narrows") << "out out wheel-" << 7200 << 600 << 13;
    QTest::newRow("touchpad phase without a turn") << "out wheel0" << 43200 << 3600 << 13;
    // The normal look shows a day with ticks every 12 hours, but arrows keep the level's step.
    QTest::newRow("normal look keeps the level") << "out out normal" << 86400 << 1800 << 3;
    // The normal look hides the 6-hour level without losing it, so the next step out goes to 2
    // hours and not to 12.
    QTest::newRow("normal then narrower") << "out out normal out" << 7200 << 600 << 13;
    // Going back to the maximised look brings the 12-hour level back.
    QTest::newRow("maximised again") << "out normal max" << 43200 << 3600 << 13;
}

void SingleTimeSliderTest::zoomLevels()
{
    QFETCH(QString, steps);
    QFETCH(int, span);
    QFETCH(int, moveStep);
    QFETCH(int, tickCount);

    Line line;
    const qint64 llNoon = QDateTime(kDay, QTime(12, 0)).toSecsSinceEpoch();
    line.playAt(llNoon);
    // The wheel zooms about the time under the pointer, so turning it in the middle of the plot
    // keeps noon near the middle.
    const QPoint centre(kLeft + kPlot / 2, kGrooveRow);
    for (const QString &step : steps.split(' ', Qt::SkipEmptyParts)) {
        if (step == "in")
            line.slider.OnSlotZoomIn();
        else if (step == "out")
            line.slider.OnSlotZoomOut();
        else if (step == "normal")
            line.slider.ShowNormalSize();
        else if (step == "max")
            line.slider.ShowMaxsize();
        else
            support::turnWheel(&line.slider, centre, step == "wheel+" ? 1 : step == "wheel-" ? -1 : 0);
        line.flush();
    }
    // Centres noon exactly after the steps, so that the arrow moves below can be measured from it.
    line.playAt(llNoon);

    // The normal look has a wider plot.
    const bool bNormal = steps.contains("normal") && !steps.endsWith("max");
    // Out of 624 pixels the normal look leaves 624 - 24 - 8 = 592 for the plot, the maximised look
    // 500.
    const int iPlot = line.view->width() - kLeft - (bNormal ? 8 : 100);
    // Half the plot is half the span, so this measures the window from outside, through two
    // clicks.
    QCOMPARE(line.timeAt(kLeft + iPlot / 2) - line.timeAt(kLeft), span / 2);
    QCOMPARE(line.ticks().size(), tickCount);

    line.slider.MoveRight();
    QCOMPARE(line.current() - llNoon, moveStep);
    line.slider.MoveLeft();
    // The first step left returns to noon, and the second one goes a full step before it.
    line.slider.MoveLeft();
    QCOMPARE(line.current() - llNoon, -moveStep);
}

void SingleTimeSliderTest::wheelKeepsTheTimeUnderTheMouse()
{
    Line line;
    line.zoomOut(2); // 6 hours
    line.playAt(QDateTime(kDay, QTime(12, 0)).toSecsSinceEpoch());
    const int x = kLeft + kPlot / 4;
    const qint64 llUnder = line.timeAt(x);
    // The window runs from 09:00 to 15:00, and a quarter of the way along is 10:30.
    QCOMPARE(at(llUnder).time(), QTime(10, 30));

    support::turnWheel(&line.slider, QPoint(x, kGrooveRow), 1);
    line.flush();
    QVERIFY(qAbs(line.timeAt(x) - llUnder) <= 87); // one pixel is 86.4 s at 12 hours
    QCOMPARE(line.timeAt(kLeft + kPlot / 2) - line.timeAt(kLeft), 21600);

    // Two turns before the chart renders again: the second one zooms about the same time.
    const qint64 llBefore = line.timeAt(x);
    // No flush between the turns is the point here: the second must not use a time under the mouse
    // that belongs to the window before the first.
    support::turnWheel(&line.slider, QPoint(x, kGrooveRow), -1);
    support::turnWheel(&line.slider, QPoint(x, kGrooveRow), -1);
    line.flush();
    // From 12 hours, two steps give 2 hours, where a pixel is 14.4 s; the time may be off by about
    // one pixel.
    QVERIFY2(qAbs(line.timeAt(x) - llBefore) <= 15, qPrintable(QString::number(line.timeAt(x) - llBefore)));
    QCOMPARE(line.timeAt(kLeft + kPlot / 2) - line.timeAt(kLeft), 3600);
}

void SingleTimeSliderTest::dragPansWithinTheRange_data()
{
    QTest::addColumn<int>("zoomOuts");
    QTest::addColumn<QTime>("from"); // the play time before the drag
    QTest::addColumn<int>("pressX");
    QTest::addColumn<int>("releaseX");
    QTest::addColumn<qint64>("mid"); // seconds after the day's start

    // Dragging to the right shows earlier times: 100 pixels * 172.8 s = 17280 s before noon.
    QTest::newRow("100 px right, 24 hours") << 0 << QTime(12, 0) << 200 << 300 << qint64(43200 - 17280);
    // The drag asks for 493 * 172.8 = 85190 s, but the middle of the window stops at the day's
    // start, 43200 s back.
    QTest::newRow("to the start, 24 hours") << 0 << QTime(12, 0) << 30 << 523 << qint64(0);
    QTest::newRow("to the end, 24 hours") << 0 << QTime(12, 0) << 523 << 30 << qint64(86400);
    // At this level the window may reach 150 s beyond the day. Its left edge stops at -150 s,
    // which puts the middle 360 s later, at 210 s. The drag asks for about 710 s back from 600 s
    // and so runs into this limit.
    QTest::newRow("to the start, 12 minutes") << 5 << QTime(0, 10) << 30 << 523 << qint64(-150 + 360);
    // The mirror case: the right edge stops 150 s after the day's end, and the middle lies 360 s
    // before that.
    QTest::newRow("to the end, 12 minutes") << 5 << QTime(23, 50) << 523 << 30 << qint64(86400 + 150 - 360);
}

void SingleTimeSliderTest::dragPansWithinTheRange()
{
    QFETCH(int, zoomOuts);
    QFETCH(QTime, from);
    QFETCH(int, pressX);
    QFETCH(int, releaseX);
    QFETCH(qint64, mid);

    Line line;
    line.zoomOut(zoomOuts);
    line.playAt(QDateTime(kDay, from).toSecsSinceEpoch());
    const qint64 llStart = kDay.startOfDay().toSecsSinceEpoch();

    QSignalSpy clicks(&line.slider, SIGNAL(SignalMouseClick(time_t)));
    QTest::mousePress(&line.slider, Qt::LeftButton, {}, QPoint(pressX, 10));
    // Four moves, as a pointer would make them. The last one lands exactly on the release point,
    // since the division by 4 leaves no remainder at i = 4.
    for (int i = 1; i <= 4; ++i)
        support::moveMouse(&line.slider, QPoint(pressX + (releaseX - pressX) * i / 4, 10), Qt::LeftButton);
    QTest::mouseRelease(&line.slider, Qt::LeftButton, {}, QPoint(releaseX, 10));

    QCOMPARE(line.current() - llStart, mid);
    // A drag ends in a single click signal even above the groove, and it carries the new middle
    // time instead of the time under the pointer.
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(qint64(clicks.first().first().value<time_t>()) - llStart, mid);
}

void SingleTimeSliderTest::clicksCountOnlyOnTheGroove_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("clicked");

    QTest::newRow("on the groove") << QPoint(100, 30) << QPoint(100, 30) << int(Qt::LeftButton) << true;
    QTest::newRow("groove's top row") << QPoint(100, 27) << QPoint(100, 27) << int(Qt::LeftButton) << true;
    QTest::newRow("under the groove") << QPoint(100, 40) << QPoint(100, 40) << int(Qt::LeftButton) << false;
    // The place of the press decides: a release over the groove does not make up for a press
    // outside the plot.
    QTest::newRow("pressed in the margin") << QPoint(10, 30) << QPoint(100, 30) << int(Qt::LeftButton) << false;
    QTest::newRow("right button") << QPoint(100, 30) << QPoint(100, 30) << int(Qt::RightButton) << false;
}

void SingleTimeSliderTest::clicksCountOnlyOnTheGroove()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(int, button);
    QFETCH(bool, clicked);

    Line line;
    // An earlier accepted click must not make a later press in the margin count.
    QVERIFY(line.timeAt(200) >= 0);
    QSignalSpy clicks(&line.slider, SIGNAL(SignalMouseClick(time_t)));
    QTest::mousePress(&line.slider, Qt::MouseButton(button), {}, press);
    QTest::mouseRelease(&line.slider, Qt::MouseButton(button), {}, release);
    QCOMPARE(clicks.size(), clicked ? 1 : 0);
}

void SingleTimeSliderTest::playTimesWaitForTheMoveToEnd()
{
    Line line;
    const qint64 llNoon = QDateTime(kDay, QTime(12, 0)).toSecsSinceEpoch();
    line.playAt(llNoon);
    line.slider.MoveLeft();
    line.playAt(llNoon + 600);
    // MoveLeft holds the window, so the play time sent after it is dropped and the step of two
    // hours stays visible.
    QCOMPARE(line.current(), llNoon - 7200);

    line.slider.OnSlotReleaseMove();
    // This number and an invalid time are no play times. Both are ignored even after the move has
    // ended.
    line.slider.OnPlayTime(0xFFFFFFFFu);
    line.slider.OnPlayTime(QDateTime());
    QCOMPARE(line.current(), llNoon - 7200);
    line.slider.OnPlayTime(uint(llNoon + 600));
    QCOMPARE(line.current(), llNoon + 600);
    // Past the last day: the next day's 00:00.
    line.slider.OnPlayTime(uint(llNoon + 3 * 86400));
    QCOMPARE(line.current(), kDay.addDays(1).startOfDay().toSecsSinceEpoch());
}

void SingleTimeSliderTest::leaveIsDelayed()
{
    Line line;
    support::SignalLog log(&line.slider, {"SignalMouseEnter", "SignalMouseLeave"});
    support::sendEvent(line.view, QEvent::Enter);
    QString strLog;
    // The macro evaluates its expression repeatedly and once more after a match, while take()
    // empties the log. Adding to strLog keeps what an earlier round took.
    QTRY_COMPARE(strLog += log.take(), QString("SignalMouseEnter"));

    // Back within the delay: nothing at all.
    support::sendEvent(line.view, QEvent::Leave);
    support::sendEvent(line.view, QEvent::Enter);
    // Gives a leave signal that was still pending the time to arrive, so an empty log means it was
    // cancelled. The second enter is silent as well, because no leave was reported.
    QTest::qWait(700);
    QCOMPARE(log.take(), QString());

    support::sendEvent(line.view, QEvent::Leave);
    strLog.clear();
    QTRY_COMPARE(strLog += log.take(), QString("SignalMouseLeave"));
    support::sendEvent(line.view, QEvent::Enter);
    strLog.clear();
    QTRY_COMPARE(strLog += log.take(), QString("SignalMouseEnter"));
}

void SingleTimeSliderTest::rendersOncePerCall()
{
    Line line;
    RenderCounter counter;
    // The fixture has already flushed the first renderings, so the count starts from a quiet view.
    line.view->installEventFilter(&counter);

    QList<Segment> none;
    line.slider.AddTime(none);
    line.flush();
    QCOMPARE(counter.iRenders, 0);

    const QDateTime t = QDateTime(kDay, QTime(8, 0));
    QList<Segment> three{{t, t.addSecs(60), kRecorded, 1},
                         {t.addSecs(120), t.addSecs(180), kRecorded, 1},
                         {t.addSecs(240), t.addSecs(300), kRecorded, 2}};
    line.slider.AddTime(three);
    line.flush();
    // Three segments in one call share one render request.
    QCOMPARE(counter.iRenders, 1);

    line.slider.AddTime(t, t.addSecs(-1), kRecorded, 1); // refused, yet asks for a render
    line.flush();
    QCOMPARE(counter.iRenders, 2);
}

void SingleTimeSliderTest::oddSizesAndDataDrawNothingWrong()
{
    // Zooming by wheel before the first render has no time under the mouse: it zooms about the centre.
    SingleTimeSlider fresh;
    fresh.ShowMaxsize();
    support::turnWheel(&fresh, QPoint(40, 30), -1);
    fresh.resize(kLeft + kPlot + 100, 60);
    fresh.show();
    Line::flush();
    QSignalSpy clicks(&fresh, SIGNAL(SignalMouseClick(time_t)));
    QTest::mouseClick(&fresh, Qt::LeftButton, {}, QPoint(kLeft, 30));
    QTest::mouseClick(&fresh, Qt::LeftButton, {}, QPoint(kLeft + kPlot / 2, 30));
    // The click on the plot's first column counts too, so both ends of the measurement are there.
    // Their distance of 21600 s is half of the 12 hours that one turn from 24 gives.
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(clicks.at(1).first().value<time_t>() - clicks.at(0).first().value<time_t>(), time_t(21600));

    // A widget of no size takes input and data without harm and draws again when it grows.
    Line line;
    const QDateTime t = QDateTime(kDay, QTime(8, 0));
    line.slider.resize(0, 0);
    line.flush();
    line.slider.AddTime(t, t, kRecorded, 1); // zero length: one column
    support::turnWheel(&line.slider, QPoint(0, 0), 1);
    support::moveMouse(&line.slider, QPoint(0, 0));
    QTest::mouseClick(&line.slider, Qt::LeftButton, {}, QPoint(0, 0));
    line.slider.OnUpdateTimeSlider();
    // Grabbing a widget of no size may give a null image, so both outcomes are accepted.
    QVERIFY(line.image().isNull() || line.image().width() <= 1);

    line.slider.resize(kLeft + kPlot + 100, 60);
    line.playAt(t.toSecsSinceEpoch());
    const QPair<int, int> cols = line.columns(kRecorded);
    QCOMPARE(cols.first, cols.second);
    // The segment begins and ends at the play time, which is the middle of the plot, column 274.
    QCOMPARE(cols.first, kLeft + kPlot / 2);

    // The widest range a date allows keeps the window finite.
    line.slider.SetTimeRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    line.playAt(t.toSecsSinceEpoch());
    QCOMPARE(line.current(), t.toSecsSinceEpoch());
    // The turn of the wheel above changed nothing, as 24 hours is already the widest level; half
    // the window is still 12 hours.
    QCOMPARE(line.timeAt(kLeft + kPlot / 2) - line.timeAt(kLeft), 43200);
}

void SingleTimeSliderTest::resetKeepsWindowAndRange()
{
    Line line;
    const QDateTime t = QDateTime(kDay, QTime(12, 0));
    line.slider.AddTime(t.addSecs(-3600), t.addSecs(3600), kRecorded, 1);
    line.playAt(t.toSecsSinceEpoch());
    // Makes sure that the segment was drawn, as otherwise its absence after the reset would prove
    // nothing.
    QVERIFY(line.columns(kRecorded).first > 0);

    line.slider.Reset();
    QCOMPARE(line.columns(kRecorded).first, -1);
    QCOMPARE(line.current(), t.toSecsSinceEpoch());
    QDateTime begin, end;
    line.slider.GetTimeRange(begin, end);
    QCOMPARE(begin, kDay.startOfDay());
}

void SingleTimeSliderTest::hostMayDeleteTheSliderFromAClick()
{
    // A plain click and a drag both end in the click signal, but reach it in different ways, so
    // each has to cope with the slider being gone when the signal returns.
    for (bool bPan : {false, true}) {
        auto *pSlider = new SingleTimeSlider;
        pSlider->ShowMaxsize();
        pSlider->resize(kLeft + kPlot + 100, 60);
        pSlider->show();
        pSlider->findChild<QFrame *>(QString(), Qt::FindDirectChildrenOnly)->setAttribute(Qt::WA_UnderMouse);
        Line::flush();
        QPointer<SingleTimeSlider> watch(pSlider);
        connect(pSlider, &SingleTimeSlider::SignalMouseClick, pSlider, [pSlider] { delete pSlider; });
        if (bPan)
            support::dragMouse(pSlider, QPoint(100, 30), QPoint(200, 30));
        else
            QTest::mouseClick(pSlider, Qt::LeftButton, {}, QPoint(100, 30));
        // Also proves that the signal was sent at all, since nothing else deletes the slider.
        QVERIFY(watch.isNull());
    }

    // Entering and leaving the chart; the leave signal comes from a timer.
    for (auto signal : {&SingleTimeSlider::SignalMouseEnter, &SingleTimeSlider::SignalMouseLeave}) {
        auto *pSlider = new SingleTimeSlider;
        pSlider->show();
        QWidget *pView = pSlider->findChild<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
        QPointer<SingleTimeSlider> watch(pSlider);
        connect(pSlider, signal, pSlider, [pSlider] { delete pSlider; });
        support::sendEvent(pView, QEvent::Enter);
        // In the first round the enter event has already deleted the slider, and pView with it, so
        // pView may be used only while the slider lives.
        if (watch)
            support::sendEvent(pView, QEvent::Leave);
        QTRY_VERIFY(watch.isNull());
    }
}

HALVEX_TEST_MAIN(SingleTimeSliderTest)
#include "SingleTimeSliderTest.moc"
