#include "Bench.h"

#include <vorel/Charts/MultiTimeSlider.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

// A 16-channel time line over a whole day of short recordings, beside a plain widget of the same size that
// finds the visible segments by binary search and fills each one. Three days of data: the regular one (segment
// i of colour and level i % 3, half of its period), an operator's day (random lengths, gaps and colours, all
// of level 0) and a layered day (scheduled recordings, motion over them and rare alarms).

namespace {

using Segment = vorel::struTimeSliderData::TimeSegmentParam;
using SegmentMap = QMap<uint, QList<Segment>>;

constexpr int kRows = 16;
constexpr int kWidth = 1630; // a 1600 px plot
constexpr int kHeight = 440; // 16 rows need 434 px: no scroll bar
constexpr int kPanMoves = 200;
const QColor kColours[] = {QColor(200, 60, 60), QColor(60, 180, 80), QColor(70, 110, 220)};
const QColor kScheduled[] = {QColor(40, 90, 160), QColor(50, 120, 150), QColor(60, 80, 130)};
const QColor kMotion[] = {QColor(230, 160, 40), QColor(210, 110, 30), QColor(240, 200, 60)};
const QColor kAlarms[] = {QColor(220, 30, 30), QColor(200, 20, 90), QColor(250, 70, 50)};

QDateTime dayStart()
{
    return QDate(2024, 6, 3).startOfDay();
}

/// The seconds shown at zoom levels 9 to 14.
int spanOf(int iLevel)
{
    static const int spans[] = {86400, 43200, 21600, 7200, 3600, 720};
    return spans[std::clamp(iLevel, 9, 14) - 9];
}

uint noon()
{
    return uint(dayStart().toSecsSinceEpoch() + 43200);
}

/// One recorded segment of a row, in seconds of the epoch.
struct Item
{
    qint64 llBegin;
    qint64 llEnd;
    QColor colour;
    int iLevel;
};

/// Each row's segments, level by level and in time order within a level.
using Day = std::vector<std::vector<Item>>;

/// N segments a row, each half of its period, in three colours and levels.
Day regularDay(int iPerRow)
{
    const qint64 llDay = dayStart().toSecsSinceEpoch();
    const int iPeriod = 86400 / iPerRow;
    std::vector<Item> row;
    row.reserve(size_t(iPerRow));
    for (int iLevel = 0; iLevel < 3; ++iLevel) {
        for (int i = iLevel; i < iPerRow; i += 3)
            row.push_back(
                {llDay + qint64(i) * iPeriod, llDay + qint64(i) * iPeriod + iPeriod / 2, kColours[i % 3], iLevel});
    }
    return Day(kRows, row);
}

/// Uniform in [lo, hi) from one draw of the generator; std::mt19937 gives the same draws everywhere, which the
/// standard distributions don't promise.
double between(std::mt19937 &random, double dLo, double dHi)
{
    return dLo + (dHi - dLo) * (double(random()) / 4294967296.0);
}

/// Appends N segments of one level to a row: random lengths and gaps in units, stretched over the day, each
/// of a random one of the palette's three colours.
void spread(std::vector<Item> &row, std::mt19937 &random, int iCount, int iLevel, const QColor (&palette)[3],
            double dLengthLo, double dLengthHi, double dGapLo, double dGapHi)
{
    std::vector<std::pair<double, double>> units;
    units.reserve(size_t(iCount));
    double dAt = 0;
    for (int i = 0; i < iCount; ++i) {
        const double dLength = between(random, dLengthLo, dLengthHi);
        units.emplace_back(dAt, dAt + dLength);
        dAt += dLength + between(random, dGapLo, dGapHi);
    }
    const qint64 llDay = dayStart().toSecsSinceEpoch();
    const double dScale = 86399 / dAt;
    for (const auto &[dFrom, dTo] : units) {
        row.push_back({llDay + qint64(std::floor(dFrom * dScale)), llDay + qint64(std::floor(dTo * dScale)),
                       palette[random() % 3], iLevel});
    }
}

/// An operator's day: per row, segments of 0.2 to 1.8 units with gaps of 0.1 to 0.9 units, all of level 0.
Day operatorsDay(int iPerRow)
{
    std::mt19937 random(20240603);
    Day day(kRows);
    for (std::vector<Item> &row : day)
        spread(row, random, iPerRow, 0, kColours, 0.2, 1.8, 0.1, 0.9);
    return day;
}

/// A layered day: six long scheduled recordings at level 0, short motion segments at level 1 over them and a
/// rare alarm at level 2, N segments a row in all.
Day layeredDay(int iPerRow)
{
    constexpr int kScheduledCount = 6;
    std::mt19937 random(7200);
    Day day(kRows);
    for (std::vector<Item> &row : day) {
        const int iAlarms = std::max(1, iPerRow / 500);
        spread(row, random, kScheduledCount, 0, kScheduled, 2.0, 6.0, 0.5, 2.0);
        spread(row, random, iPerRow - kScheduledCount - iAlarms, 1, kMotion, 0.2, 1.8, 0.1, 0.9);
        spread(row, random, iAlarms, 2, kAlarms, 0.2, 1.8, 20.0, 80.0);
    }
    return day;
}

SegmentMap segmentsOf(const Day &day)
{
    SegmentMap map;
    for (size_t r = 0; r < day.size(); ++r) {
        QList<Segment> &list = map[uint(r)];
        list.reserve(int(day[r].size()));
        for (const Item &item : day[r]) {
            list.append({QDateTime::fromSecsSinceEpoch(item.llBegin), QDateTime::fromSecsSinceEpoch(item.llEnd),
                         QBrush(item.colour), item.iLevel});
        }
    }
    return map;
}

SegmentMap makeSegments(int iPerRow)
{
    return segmentsOf(regularDay(iPerRow));
}

using DayMaker = Day (*)(int);

void sendMouse(QWidget *pWidget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, pWidget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

bool showsSegmentColour(QWidget &widget)
{
    const QImage image = widget.grab().toImage();
    for (int x = 20; x < image.width() - 20; x += 7) {
        const QColor colour = image.pixelColor(x, 65);
        for (const auto &palette : {kColours, kScheduled, kMotion, kAlarms}) {
            if (std::find(palette, palette + 3, colour) != palette + 3)
                return true;
        }
    }
    return false;
}

/// The time line of the workload, loaded and shown at a zoom level, its window on the day's noon.
struct Ours
{
    Ours(int iPerRow, int iLevel, DayMaker makeDay = regularDay)
    {
        slider.resize(kWidth, kHeight);
        slider.SetTimeSliderCount(kRows);
        slider.show();
        slider.SetTimeRange(dayStart().date(), dayStart().date());
        slider.SetSyncTime(noon());
        bench::flushEvents();
        SegmentMap map = segmentsOf(makeDay(iPerRow));
        slider.AddTime(map);
        for (int i = 9; i < iLevel; ++i)
            slider.OnSlotZoomOut();
        bench::flushEvents();
    }

    qint64 current() { return slider.CurrentTime().toSecsSinceEpoch(); }

    vorel::MultiTimeSlider slider;
};

/// The plain widget: 16 rows of ascending segments, each level of a row searched for its first visible segment.
class Baseline : public QWidget
{
public:
    Baseline(int iPerRow, int iLevel, DayMaker makeDay = regularDay)
    {
        for (const std::vector<Item> &items : makeDay(iPerRow)) {
            std::vector<std::vector<Item>> &row = m_rows.emplace_back();
            for (const Item &item : items) {
                if (row.size() <= size_t(item.iLevel))
                    row.resize(size_t(item.iLevel) + 1);
                row[size_t(item.iLevel)].push_back(item);
            }
        }
        const double dSpan = spanOf(iLevel);
        m_dMin = noon() - dSpan / 2;
        m_dMax = noon() + dSpan / 2;
        resize(kWidth, kHeight);
        setAttribute(Qt::WA_OpaquePaintEvent);
        show();
        bench::flushEvents();
    }

    /// Shows the span about the window's centre and lets it paint: one frame.
    void zoomTo(double dSpan)
    {
        const double dCentre = (m_dMin + m_dMax) / 2;
        m_dMin = dCentre - dSpan / 2;
        m_dMax = dCentre + dSpan / 2;
        update();
        bench::flushEvents();
    }

    /// Moves the window and lets it paint: one frame.
    void shiftBy(double dSeconds)
    {
        m_dMin += dSeconds;
        m_dMax += dSeconds;
        update();
        bench::flushEvents();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        const int iLeft = 15, iWidth = width() - 30;
        const double dScale = iWidth / (m_dMax - m_dMin);
        for (size_t r = 0; r < m_rows.size(); ++r) {
            const int iTop = 60 + 24 * int(r);
            for (const std::vector<Item> &level : m_rows[r]) {
                auto it = std::lower_bound(level.begin(), level.end(), m_dMin,
                                           [](const Item &item, double dMin) { return item.llEnd < dMin; });
                for (; it != level.end() && it->llBegin <= m_dMax; ++it) {
                    const int x1 = iLeft + int((std::max<double>(it->llBegin, m_dMin) - m_dMin) * dScale);
                    const int x2 = iLeft + int((std::min<double>(it->llEnd, m_dMax) - m_dMin) * dScale);
                    painter.fillRect(QRect(QPoint(x1, iTop), QPoint(x2, iTop + 23)), it->colour);
                }
            }
        }
    }

private:
    std::vector<std::vector<std::vector<Item>>> m_rows; ///< rows of levels

    double m_dMin = 0;
    double m_dMax = 0;
};

// A drag of the top band, 200 moves of one pixel each: 200 frames.
void panOurs(bench::Run &run, int iPerRow, int iLevel, DayMaker makeDay = regularDay)
{
    Ours ours(iPerRow, iLevel, makeDay);
    const qint64 llBefore = ours.current();
    QWidget *pSlider = &ours.slider;
    run.time([&] {
        sendMouse(pSlider, QEvent::MouseButtonPress, QPoint(800, 10), Qt::LeftButton, Qt::LeftButton);
        bench::flushEvents();
        for (int k = 1; k <= kPanMoves; ++k) {
            sendMouse(pSlider, QEvent::MouseMove, QPoint(800 + k, 10), Qt::NoButton, Qt::LeftButton);
            bench::flushEvents();
        }
        sendMouse(pSlider, QEvent::MouseButtonRelease, QPoint(800 + kPanMoves, 10), Qt::LeftButton, Qt::NoButton);
        bench::flushEvents();
    });
    run.check(ours.current() < llBefore, "the pan moved the window");
    run.check(showsSegmentColour(ours.slider), "the time line shows segments");
}

void panBaseline(bench::Run &run, int iPerRow, int iLevel, DayMaker makeDay = regularDay)
{
    Baseline baseline(iPerRow, iLevel, makeDay);
    const double dSecondsPerPixel = spanOf(iLevel) / 1600.0;
    run.time([&] {
        for (int k = 1; k <= kPanMoves; ++k)
            baseline.shiftBy(-dSecondsPerPixel);
    });
    run.check(showsSegmentColour(baseline), "the baseline shows segments");
}

// An arrow step each way: two frames.
void arrowOurs(bench::Run &run, int iPerRow)
{
    Ours ours(iPerRow, 9);
    const qint64 llBefore = ours.current();
    qint64 llMoved = 0;
    run.time([&] {
        ours.slider.MoveRight();
        bench::flushEvents();
        llMoved = ours.current();
        ours.slider.MoveLeft();
        ours.slider.OnSlotReleaseMove();
        bench::flushEvents();
    });
    run.check(llMoved > llBefore, "the arrow moved the window");
    run.check(showsSegmentColour(ours.slider), "the time line shows segments");
}

// Five zoom steps in and five back: ten frames.
void zoomOurs(bench::Run &run, int iPerRow)
{
    Ours ours(iPerRow, 9);
    run.time([&] {
        for (int i = 0; i < 5; ++i) {
            ours.slider.OnSlotZoomOut();
            bench::flushEvents();
        }
        for (int i = 0; i < 5; ++i) {
            ours.slider.OnSlotZoomIn();
            bench::flushEvents();
        }
    });
    run.check(showsSegmentColour(ours.slider), "the time line shows segments");
}

// One synchronised play-time tick: one frame.
void syncTickOurs(bench::Run &run, int iPerRow, int iLevel)
{
    Ours ours(iPerRow, iLevel);
    uint uTime = noon();
    run.time([&] {
        ours.slider.SetSyncTime(++uTime);
        bench::flushEvents();
    });
    run.check(ours.current() == qint64(uTime), "the tick moved the window");
    run.check(showsSegmentColour(ours.slider), "the time line shows segments");
}

// A play time for each of the 16 rows, then their repaint.
void rowTicksOurs(bench::Run &run, int iPerRow, int iLevel)
{
    Ours ours(iPerRow, iLevel);
    ours.slider.CloseSynTime();
    bench::flushEvents();
    const uint uTime = noon() + 1;
    run.time([&] {
        for (uint r = 0; r < kRows; ++r)
            ours.slider.SetPlayTime(r, uTime, false);
        bench::flushEvents();
    });
    const QImage image = ours.slider.grab().toImage();
    bool bLine = false;
    for (int x = kWidth / 2 - 2; x <= kWidth / 2 + 2; ++x)
        bLine |= image.pixelColor(x, 70) == QColor(Qt::yellow);
    run.check(bLine, "row 0's play line is drawn");
}

// A buttonless move over the rows: the mouse time, one frame.
void hoverOurs(bench::Run &run, int iPerRow)
{
    Ours ours(iPerRow, 9);
    QWidget *pSlider = &ours.slider;
    run.time([&] {
        for (int x = 300; x < 310; ++x) {
            sendMouse(pSlider, QEvent::MouseMove, QPoint(x, 100), Qt::NoButton, Qt::NoButton);
            bench::flushEvents();
        }
    });
    run.check(showsSegmentColour(ours.slider), "the time line shows segments");
}

// Row 0's play line moved a pixel at a time with synchronisation off: as many frames as a pan.
void playLineOurs(bench::Run &run, DayMaker makeDay)
{
    Ours ours(10000, 9, makeDay);
    ours.slider.CloseSynTime();
    bench::flushEvents();
    const double dSecondsPerPixel = spanOf(9) / 1600.0;
    run.time([&] {
        for (int k = 1; k <= kPanMoves; ++k) {
            ours.slider.SetPlayTime(0, uint(noon() - 21600 + std::lround(k * dSecondsPerPixel)), false);
            bench::flushEvents();
        }
    });
    const QImage image = ours.slider.grab().toImage();
    const int x = ours.slider.width() / 2 - int(std::lround(21600 / dSecondsPerPixel)) + kPanMoves;
    bool bLine = false;
    for (int dx = -3; dx <= 3; ++dx)
        bLine |= image.pixelColor(x + dx, 70) == QColor(Qt::yellow);
    run.check(bLine, "row 0's play line is drawn");
}

// Buttonless moves over the rows, a pixel at a time: as many frames as a pan, each with a new mouse time.
void hoverMovesOurs(bench::Run &run, DayMaker makeDay)
{
    Ours ours(10000, 9, makeDay);
    QWidget *pSlider = &ours.slider;
    run.time([&] {
        for (int k = 0; k < kPanMoves; ++k) {
            sendMouse(pSlider, QEvent::MouseMove, QPoint(300 + k, 100), Qt::NoButton, Qt::NoButton);
            bench::flushEvents();
        }
    });
    run.check(showsSegmentColour(ours.slider), "the time line shows segments");
}

void loadOurs(bench::Run &run, int iPerRow)
{
    Ours ours(iPerRow, 9);
    ours.slider.ClearAllTimeRectSeries();
    bench::flushEvents();
    SegmentMap map = makeSegments(iPerRow);
    run.time([&] {
        ours.slider.AddTime(map);
        bench::flushEvents();
    });
    run.check(showsSegmentColour(ours.slider), "the loaded segments are drawn");
}

// With few segments on screen (a busy day, or 12 minutes shown) a frame costs mostly its fixed full-view fills and
// the copy to the screen; these two cases show how that compares with the plain loop.
const bench::Comparison pan24h1k(
    "Charts/time line pan frame, 24 h, 1000 a row", [](bench::Run &run) { panOurs(run, 1000, 9); },
    [](bench::Run &run) { panBaseline(run, 1000, 9); });

const bench::Comparison pan24h10k(
    "Charts/time line pan frame, 24 h, 10000 a row", 0.2, [](bench::Run &run) { panOurs(run, 10000, 9); },
    [](bench::Run &run) { panBaseline(run, 10000, 9); });

const bench::Comparison pan24h40kOverOwn10k(
    "Charts/time line pan frame, 24 h, 40000 a row over our 10000", 2.0,
    [](bench::Run &run) { panOurs(run, 40000, 9); }, [](bench::Run &run) { panOurs(run, 10000, 9); });

const bench::Comparison pan12min10k(
    "Charts/time line pan frame, 12 min, 10000 a row", [](bench::Run &run) { panOurs(run, 10000, 14); },
    [](bench::Run &run) { panBaseline(run, 10000, 14); });

const bench::Comparison arrow10k(
    "Charts/time line arrow steps, 24 h, 10000 a row", [](bench::Run &run) { arrowOurs(run, 10000); },
    [](bench::Run &run) {
        Baseline baseline(10000, 9);
        run.time([&] {
            baseline.shiftBy(7200);
            baseline.shiftBy(-7200);
        });
        run.check(showsSegmentColour(baseline), "the baseline shows segments");
    });

const bench::Comparison zoom10k(
    "Charts/time line zoom 9 to 14 and back, 10000 a row", [](bench::Run &run) { zoomOurs(run, 10000); },
    [](bench::Run &run) {
        Baseline baseline(10000, 9);
        run.time([&] {
            for (int iSpan : {43200, 21600, 7200, 3600, 720, 3600, 7200, 21600, 43200, 86400})
                baseline.zoomTo(iSpan);
        });
        run.check(showsSegmentColour(baseline), "the baseline shows segments");
    });

const bench::Comparison syncTick24h10k(
    "Charts/time line synchronised tick, 24 h, 10000 a row", [](bench::Run &run) { syncTickOurs(run, 10000, 9); },
    [](bench::Run &run) {
        Baseline baseline(10000, 9);
        run.time([&] { baseline.shiftBy(1); });
        run.check(showsSegmentColour(baseline), "the baseline shows segments");
    });

const bench::Comparison rowTicks24h10k(
    "Charts/time line 16 row ticks over one frame, 24 h, 10000 a row", 1.5,
    [](bench::Run &run) { rowTicksOurs(run, 10000, 9); }, [](bench::Run &run) { syncTickOurs(run, 10000, 9); });

const bench::Comparison rowTicks12min10k(
    "Charts/time line 16 row ticks over one frame, 12 min, 10000 a row", 1.5,
    [](bench::Run &run) { rowTicksOurs(run, 10000, 14); }, [](bench::Run &run) { syncTickOurs(run, 10000, 14); });

const bench::Comparison hover10k(
    "Charts/time line hover, 24 h, 10000 a row", [](bench::Run &run) { hoverOurs(run, 10000); },
    [](bench::Run &run) {
        Baseline baseline(10000, 9);
        run.time([&] {
            for (int i = 0; i < 10; ++i)
                baseline.shiftBy(0);
        });
        run.check(showsSegmentColour(baseline), "the baseline shows segments");
    });

// The operator's days: neighbouring segments differ in colour, so little merges.
struct DayCases
{
    DayCases(const char *szDay, DayMaker makeDay)
        : pan24h10k(
            name("pan frame, 24 h, 10000 a row", szDay).c_str(), 0.1,
            [makeDay](bench::Run &run) { panOurs(run, 10000, 9, makeDay); },
            [makeDay](bench::Run &run) { panBaseline(run, 10000, 9, makeDay); })
        , pan24h40kOverOwn10k(
              name("pan frame, 24 h, 40000 a row over our 10000", szDay).c_str(), 1.3,
              [makeDay](bench::Run &run) { panOurs(run, 40000, 9, makeDay); },
              [makeDay](bench::Run &run) { panOurs(run, 10000, 9, makeDay); })
        , pan1h10k(
              name("pan frame, 1 h, 10000 a row", szDay).c_str(), 0.8,
              [makeDay](bench::Run &run) { panOurs(run, 10000, 13, makeDay); },
              [makeDay](bench::Run &run) { panBaseline(run, 10000, 13, makeDay); })
        , playLine10k(
              name("play line of one row, unsynchronised, over our pan frame, 10000 a row", szDay).c_str(), 0.2,
              [makeDay](bench::Run &run) { playLineOurs(run, makeDay); },
              [makeDay](bench::Run &run) { panOurs(run, 10000, 9, makeDay); })
        , hover10k(
              name("hover over our pan frame, 24 h, 10000 a row", szDay).c_str(), 0.2,
              [makeDay](bench::Run &run) { hoverMovesOurs(run, makeDay); },
              [makeDay](bench::Run &run) { panOurs(run, 10000, 9, makeDay); })
    {}

    static std::string name(const char *szWhat, const char *szDay)
    {
        return std::string("Charts/time line ") + szWhat + ", " + szDay;
    }

    bench::Comparison pan24h10k;
    bench::Comparison pan24h40kOverOwn10k;
    bench::Comparison pan1h10k;
    bench::Comparison playLine10k;
    bench::Comparison hover10k;
};

const DayCases operatorsDayCases("operator's day", operatorsDay);
const DayCases layeredDayCases("layered day", layeredDay);

const bench::Linear load("Charts/time line load, 16 rows of 10000", 10000, loadOurs);

} // namespace
