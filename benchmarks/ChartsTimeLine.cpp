#include "Bench.h"

#include <vorel/Charts/MultiTimeSlider.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <vector>

// A 16-channel time line over a whole day of short recordings, beside a plain widget of the same size that
// finds the visible segments by binary search and fills each one.

namespace {

using Segment = vorel::struTimeSliderData::TimeSegmentParam;
using SegmentMap = QMap<uint, QList<Segment>>;

constexpr int kRows = 16;
constexpr int kWidth = 1630; // a 1600 px plot
constexpr int kHeight = 440; // 16 rows need 434 px: no scroll bar
constexpr int kPanMoves = 200;
const QColor kColours[] = {QColor(200, 60, 60), QColor(60, 180, 80), QColor(70, 110, 220)};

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

/// N segments a row, each half of its period, in three colours and levels.
SegmentMap makeSegments(int iPerRow)
{
    const QDateTime dtBegin = dayStart();
    const int iPeriod = 86400 / iPerRow;
    QList<Segment> row;
    row.reserve(iPerRow);
    for (int i = 0; i < iPerRow; ++i) {
        row.append({dtBegin.addSecs(qint64(i) * iPeriod), dtBegin.addSecs(qint64(i) * iPeriod + iPeriod / 2),
                    QBrush(kColours[i % 3]), i % 3});
    }
    SegmentMap map;
    for (uint r = 0; r < kRows; ++r)
        map.insert(r, row);
    return map;
}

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
        if (std::find(std::begin(kColours), std::end(kColours), colour) != std::end(kColours))
            return true;
    }
    return false;
}

/// The time line of the workload, loaded and shown at a zoom level, its window on the day's noon.
struct Ours
{
    Ours(int iPerRow, int iLevel)
    {
        slider.resize(kWidth, kHeight);
        slider.SetTimeSliderCount(kRows);
        slider.show();
        slider.SetTimeRange(dayStart().date(), dayStart().date());
        slider.SetSyncTime(noon());
        bench::flushEvents();
        SegmentMap map = makeSegments(iPerRow);
        slider.AddTime(map);
        for (int i = 9; i < iLevel; ++i)
            slider.OnSlotZoomOut();
        bench::flushEvents();
    }

    qint64 current() { return slider.CurrentTime().toSecsSinceEpoch(); }

    vorel::MultiTimeSlider slider;
};

/// The plain widget: 16 rows of ascending segments, each row searched for its first visible segment.
class Baseline : public QWidget
{
public:
    struct Item
    {
        qint64 llBegin;
        qint64 llEnd;
        QColor colour;
    };

    Baseline(int iPerRow, int iLevel)
    {
        const qint64 llDay = dayStart().toSecsSinceEpoch();
        const int iPeriod = 86400 / iPerRow;
        std::vector<Item> row;
        row.reserve(size_t(iPerRow));
        for (int i = 0; i < iPerRow; ++i)
            row.push_back({llDay + qint64(i) * iPeriod, llDay + qint64(i) * iPeriod + iPeriod / 2, kColours[i % 3]});
        m_rows.assign(kRows, row);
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
            const std::vector<Item> &row = m_rows[r];
            auto it = std::lower_bound(row.begin(), row.end(), m_dMin,
                                       [](const Item &item, double dMin) { return item.llEnd < dMin; });
            const int iTop = 60 + 24 * int(r);
            for (; it != row.end() && it->llBegin <= m_dMax; ++it) {
                const int x1 = iLeft + int((std::max<double>(it->llBegin, m_dMin) - m_dMin) * dScale);
                const int x2 = iLeft + int((std::min<double>(it->llEnd, m_dMax) - m_dMin) * dScale);
                painter.fillRect(QRect(QPoint(x1, iTop), QPoint(x2, iTop + 23)), it->colour);
            }
        }
    }

private:
    std::vector<std::vector<Item>> m_rows;
    double m_dMin = 0;
    double m_dMax = 0;
};

// A drag of the top band, 200 moves of one pixel each: 200 frames.
void panOurs(bench::Run &run, int iPerRow, int iLevel)
{
    Ours ours(iPerRow, iLevel);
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

void panBaseline(bench::Run &run, int iPerRow, int iLevel)
{
    Baseline baseline(iPerRow, iLevel);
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
// the copy to the screen; these two cases guard against that growing. Their targets are the measured ratios
// with a margin of a quarter.
const bench::Comparison pan24h1k(
    "Charts/time line pan frame, 24 h, 1000 a row", 1.5, [](bench::Run &run) { panOurs(run, 1000, 9); },
    [](bench::Run &run) { panBaseline(run, 1000, 9); });

const bench::Comparison pan24h10k(
    "Charts/time line pan frame, 24 h, 10000 a row", 0.2, [](bench::Run &run) { panOurs(run, 10000, 9); },
    [](bench::Run &run) { panBaseline(run, 10000, 9); });

const bench::Comparison pan24h40kOverOwn10k(
    "Charts/time line pan frame, 24 h, 40000 a row over our 10000", 2.0,
    [](bench::Run &run) { panOurs(run, 40000, 9); }, [](bench::Run &run) { panOurs(run, 10000, 9); });

const bench::Comparison pan12min10k(
    "Charts/time line pan frame, 12 min, 10000 a row", 2.7, [](bench::Run &run) { panOurs(run, 10000, 14); },
    [](bench::Run &run) { panBaseline(run, 10000, 14); });

const bench::Comparison arrow10k(
    "Charts/time line arrow steps, 24 h, 10000 a row", 0.2, [](bench::Run &run) { arrowOurs(run, 10000); },
    [](bench::Run &run) {
        Baseline baseline(10000, 9);
        run.time([&] {
            baseline.shiftBy(7200);
            baseline.shiftBy(-7200);
        });
        run.check(showsSegmentColour(baseline), "the baseline shows segments");
    });

const bench::Comparison zoom10k(
    "Charts/time line zoom 9 to 14 and back, 10000 a row", 1.0, [](bench::Run &run) { zoomOurs(run, 10000); },
    [](bench::Run &run) {
        Baseline baseline(10000, 9);
        run.time([&] {
            for (int iSpan : {43200, 21600, 7200, 3600, 720, 3600, 7200, 21600, 43200, 86400})
                baseline.zoomTo(iSpan);
        });
        run.check(showsSegmentColour(baseline), "the baseline shows segments");
    });

const bench::Comparison syncTick24h10k(
    "Charts/time line synchronised tick, 24 h, 10000 a row", 0.2, [](bench::Run &run) { syncTickOurs(run, 10000, 9); },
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
    "Charts/time line hover, 24 h, 10000 a row", 0.2, [](bench::Run &run) { hoverOurs(run, 10000); },
    [](bench::Run &run) {
        Baseline baseline(10000, 9);
        run.time([&] {
            for (int i = 0; i < 10; ++i)
                baseline.shiftBy(0);
        });
        run.check(showsSegmentColour(baseline), "the baseline shows segments");
    });

const bench::Linear load("Charts/time line load, 16 rows of 10000", 10000, loadOurs);

} // namespace
