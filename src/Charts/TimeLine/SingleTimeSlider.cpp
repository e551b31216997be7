/*
 * Shows one row of time segments over a window of seconds held by the view's x axis. Segments are
 * clipped to the allowed days on their way into the segment layer, so the day range has to be set
 * before they are added; the constructor starts with today. Zooming, dragging and playing move the
 * window through the TimeSlider base and then post a repaint. Enter and leave are caught by an
 * event filter on the view, and the leave is reported only after a delay. Press, move and release
 * share the drag state and use the cursor shape as the sign that a pan is on.
 */
#include <vorel/Charts/SingleTimeSlider.h>

#include "Charts/Layers/AxisSeries.h"
#include "Charts/Layers/GrooveSeries.h"
#include "Charts/Layers/MouseTextSeries.h"
#include "Charts/Layers/TimeRectSeries.h"
#include "Charts/Views/SingleChartView.h"

#include <QMouseEvent>
#include <QTimer>
#include <QTimerEvent>

#include <cmath>

namespace vorel {

namespace {

constexpr int kSegmentLayer = 1; // by position: the groove comes first
constexpr int kAxisLayer = 1;    // by type id

constexpr int kGrooveTop = 26;
constexpr int kSegmentTop = 29;
constexpr int kSegmentBottom = 36;
// A release on these rows without a pan is a click on the groove.
constexpr int kClickTop = 27;
constexpr int kClickBottom = 35;

constexpr int kMouseTimeRefreshMs = 5000;
constexpr int kLeaveDelayMs = 500;

SingleChartView *singleView(ChartView *pView)
{
    return static_cast<SingleChartView *>(pView);
}

} // namespace

SingleTimeSlider::SingleTimeSlider(QWidget *parent)
    : TimeSlider(new SingleChartView(nullptr), parent)
{
    WireView();
    m_pChartView->installEventFilter(this);
    m_pChartView->m_axisX.SetRange(0, 86400);

    auto *pGroove = new GrooveSeries;
    pGroove->AddPoint(0, kGrooveTop);
    m_pChartView->AddSeries(pGroove);
    // Must stay the second layer added: addSegment() casts whatever is at position 1 to
    // TimeRectSeries without a check.
    m_pChartView->AddSeries(new TimeRectSeries);
    m_pChartView->AddSeries(new AxisSeries(m_iUtcOffset));
    m_pChartView->AddSeries(new MouseTextSeries);

    const QDate today = QDate::currentDate();
    // Has to precede ShowZoomByType(), which fits the window into this range. The initial window
    // of 0 to 86400 lies far before today, so it is moved to the start of the range, 12 hours
    // before today's midnight.
    SetTimeRange(today, today);
    ShowZoomByType(m_iZoomLevel);
}

SingleTimeSlider::~SingleTimeSlider()
{
    m_timerLeave.stop();
}

void SingleTimeSlider::AddTime(const QDateTime &begin, const QDateTime &end, const QBrush &brush, int level)
{
    addSegment({begin, end, brush, level});
    RepaintTimeSlider();
}

void SingleTimeSlider::AddTime(QList<struTimeSliderData::TimeSegmentParam> &segments)
{
    if (segments.isEmpty())
        return;
    for (const struTimeSliderData::TimeSegmentParam &segment : qAsConst(segments))
        addSegment(segment);
    // One repaint serves the whole batch.
    RepaintTimeSlider();
}

void SingleTimeSlider::addSegment(const struTimeSliderData::TimeSegmentParam &segment)
{
    qint64 llBegin = 0, llEnd = 0;
    // A segment wholly outside the allowed days is dropped. One from 23:00 on the eve of the first
    // day to 01:00 is stored as 00:00 to 01:00.
    if (!ClipSegment(segment.begin, segment.end, llBegin, llEnd))
        return;
    static_cast<TimeRectSeries *>(m_pChartView->SeriesAt(kSegmentLayer))
        ->AddTimeRect(llBegin, kSegmentTop, llEnd, kSegmentBottom, segment.brush, segment.level);
}

void SingleTimeSlider::Reset()
{
    m_pChartView->SeriesAt(kSegmentLayer)->Clear();
    RepaintTimeSlider();
}

void SingleTimeSlider::ShowMaxsize()
{
    singleView(m_pChartView)->ShowMaxMode();
    if (ChartSeries *pAxis = m_pChartView->FindSeries(kAxisLayer))
        pAxis->SetCompact(false);
    // The large view has room for finer ticks, so the two coarsest levels are raised to the
    // two-hour one; a finer level is kept.
    if (m_iZoomLevel <= OneScale6Hours)
        m_iZoomLevel = OneScale2Hours;
    ShowZoomByType(m_iZoomLevel);
}

void SingleTimeSlider::ShowNormalSize()
{
    singleView(m_pChartView)->ShowNormalMode();
    ChartSeries *pAxis = m_pChartView->FindSeries(kAxisLayer);
    if (pAxis)
        pAxis->SetCompact(true);
    // Shows a whole day with a tick every 12 hours but leaves m_iZoomLevel alone, so ShowMaxsize()
    // can return to the earlier zoom.
    SetMinMaxBySpan(GetZoomSpan(OneScale12Hours));
    if (pAxis)
        pAxis->SetStep(GetOneStepSpan(OneScale12Hours));
    RepaintTimeSlider();
}

void SingleTimeSlider::LoadTagSeries() {}

bool SingleTimeSlider::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_pChartView)
        return TimeSlider::eventFilter(watched, event);

    if (event->type() == QEvent::Enter) {
        if (m_timerLeave.isActive()) {
            // Back within the leave delay: the host never saw the mouse go.
            m_timerLeave.stop();
        } else {
            // Announced once Qt has finished delivering the enter event, which cannot survive a slot that
            // deletes the slider (and with it the view) while it is delivered.
            QMetaObject::invokeMethod(this, &SingleTimeSlider::announceEnter, Qt::QueuedConnection);
        }
        m_pMouseTimer->start(kMouseTimeRefreshMs);
    } else if (event->type() == QEvent::Leave) {
        ClearMouseText();
        m_pMouseTimer->stop();
        // The leave is only scheduled here; if the mouse comes back within 500 ms, the host hears
        // of neither the leave nor the return.
        m_timerLeave.start(kLeaveDelayMs, this);
        if (m_pChartView->cursor().shape() == Qt::OpenHandCursor)
            m_pChartView->unsetCursor();
        RepaintTimeSlider();
    }
    return TimeSlider::eventFilter(watched, event);
}

void SingleTimeSlider::announceEnter()
{
    emit SignalMouseEnter();
}

void SingleTimeSlider::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerLeave.timerId()) {
        TimeSlider::timerEvent(event);
        return;
    }
    // The timer keeps repeating during a hold, so the leave is tried again every 500 ms and
    // reported on the first tick after the hold ends.
    if (m_bHold)
        return;
    // Stopped before the signal, both to report the leave once and because a slot may delete the
    // slider.
    m_timerLeave.stop();
    emit SignalMouseLeave();
}

void SingleTimeSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pChartView->GetPlotRect().contains(event->pos()))
        return;
    m_bPressAccepted = true;
    BeginDrag(event->pos().x());
    if (m_pChartView->underMouse())
        m_pChartView->setCursor(Qt::OpenHandCursor);
}

void SingleTimeSlider::mouseMoveEvent(QMouseEvent *event)
{
    m_ptMouse = event->pos();
    if (!m_bMoving) {
        OnUpdateTimeSlider();
        return;
    }
    if (m_pChartView->cursor().shape() == Qt::OpenHandCursor && !DragTo(event->pos().x()))
        return;
    RepaintTimeSlider();
}

void SingleTimeSlider::mouseReleaseEvent(QMouseEvent *event)
{
    const bool bPressAccepted = m_bPressAccepted;
    m_bPressAccepted = false;
    m_bMoving = false;
    if (event->button() != Qt::LeftButton)
        return;
    if (m_pChartView->underMouse() && m_pChartView->cursor().shape() == Qt::OpenHandCursor)
        m_pChartView->unsetCursor();
    ClearMouseText();
    // A press in a margin started nothing, so its release reports nothing either.
    if (!bPressAccepted)
        return;

    double dMin = 0, dMax = 0;
    GetWindow(dMin, dMax);
    // An exact comparison works because an untouched window keeps its very values, and a drag back
    // to the press point subtracts a delta of 0. Such a drag therefore counts as a click.
    if (dMin == m_dPressMin) {
        const int y = event->pos().y();
        if (y >= kClickTop && y <= kClickBottom)
            emit SignalMouseClick(time_t(PixelToTime(event->pos().x())));
        return;
    }
    // After a pan the time reported is the middle of the window, not the one under the mouse:
    // 36000 to 43200 gives 39600.
    emit SignalMouseClick(time_t(std::floor((dMin + dMax) * 0.5)));
}

} // namespace vorel
