#include <vorel/Charts/TimeSlider.h>

#include "Charts/Engine/ChartSeries.h"
#include "Charts/Layers/MouseTextSeries.h"
#include "Charts/Views/ChartView.h"

#include <vorel/Charts/TimeSliderData.h>
#include <vorel/Common/TextHelpers.h>

#include <QGridLayout>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>
#include <limits>

namespace vorel {

namespace {

/// The window may reach this far outside the allowed days (seconds), so that a whole day can be centred
/// on the first or the last second.
constexpr qint64 kRangeMargin = 43200;

constexpr int kAxisLayer = 1;
constexpr int kMouseTextLayer = 2;

struct ZoomLevel
{
    int iSpan;      ///< seconds shown
    int iStep;      ///< seconds between ticks and of one arrow step; -1 for no ticks
    int iLeftSpace; ///< how far a drag may pass the allowed days
};

ZoomLevel zoomLevel(int iLevel)
{
    static const ZoomLevel levels[] = {
        {86400, 43200, 43200}, // 7
        {86400, 21600, 43200}, // 8
        {86400, 7200, 43200},  // 9
        {43200, 3600, 21600},  // 10
        {21600, 1800, 10800},  // 11
        {7200, 600, 3600},     // 12
        {3600, 300, 1800},     // 13
        {720, 60, 150},        // 14
    };
    if (iLevel < OneScale12Hours || iLevel > OneScale1Minute)
        return {86400, -1, 0};
    return levels[iLevel - OneScale12Hours];
}

QDateTime timeOf(qint64 llTime)
{
    return QDateTime::fromSecsSinceEpoch(llTime);
}

// The time lines' signals spell their times as time_t; queued connections and signal spies look that name up
// before any time line exists.
[[maybe_unused]] const int g_iTimeType = qRegisterMetaType<time_t>("time_t");

/// A double cast to int, clamped so that no far-off value overflows.
int toInt(double d)
{
    if (!(d == d))
        return 0;
    return static_cast<int>(qBound<double>(std::numeric_limits<int>::min(), d, std::numeric_limits<int>::max()));
}

} // namespace

TimeSlider::TimeSlider(ChartView *view, QWidget *parent)
    : QFrame(parent)
    , m_pChartView(view)
    , m_iUtcOffset(GetUtcOffsetSeconds())
{
    const QDate today = QDate::currentDate();
    m_llRangeMin = today.startOfDay().toSecsSinceEpoch();
    m_llRangeMax = today.addDays(1).startOfDay().toSecsSinceEpoch();

    setMouseTracking(true);
    m_pMouseTimer = new QTimer(this);
    connect(m_pMouseTimer, &QTimer::timeout, this, &TimeSlider::OnUpdateTimeSlider);
    connect(this, &TimeSlider::SignalMouseEnter, this, &TimeSlider::OnUpdateTimeSlider);
}

TimeSlider::~TimeSlider()
{
    Clear();
}

void TimeSlider::SetTimeRange(const QDate &begin, const QDate &end)
{
    if (!begin.isValid() || !end.isValid() || end < begin)
        return;
    // startOfDay() also holds on days whose midnight the clock skips (the day then starts at 01:00).
    const QDateTime dtBegin = begin.startOfDay();
    const QDateTime dtEnd = end.addDays(1).startOfDay();
    if (dtBegin == m_dtBegin && dtEnd == m_dtEnd)
        return;
    m_dtBegin = dtBegin;
    m_dtEnd = dtEnd;
    m_llRangeMin = dtBegin.toSecsSinceEpoch() - kRangeMargin;
    m_llRangeMax = dtEnd.toSecsSinceEpoch() + kRangeMargin;
}

void TimeSlider::GetTimeRange(QDateTime &begin, QDateTime &end)
{
    begin = m_dtBegin;
    end = m_dtEnd.addSecs(-1);
}

QDateTime TimeSlider::CurrentTime()
{
    return m_pChartView->CurrentTime();
}

void TimeSlider::Reset() {}

void TimeSlider::OnPlayTime(const QDateTime &dtCur)
{
    if (dtCur.isValid())
        playAt(dtCur.toSecsSinceEpoch());
}

void TimeSlider::OnPlayTime(uint uTime)
{
    if (uTime != 0xFFFFFFFFu)
        playAt(uTime);
}

void TimeSlider::playAt(qint64 llTime)
{
    if (m_bMoving || m_bHold)
        return;
    const qint64 llCentre = ClampPlayTime(llTime);
    double dMin = 0, dMax = 0;
    GetWindow(dMin, dMax);
    const double dHalf = (dMax - dMin) * 0.5;
    SetWindow(llCentre - dHalf, llCentre + dHalf);
    if (PublishMidTime())
        RepaintTimeSlider();
}

void TimeSlider::OnSlotZoomIn()
{
    if (m_iZoomLevel <= OneScale2Hours)
        return;
    --m_iZoomLevel;
    ShowZoomByType(m_iZoomLevel);
}

void TimeSlider::OnSlotZoomOut()
{
    if (m_iZoomLevel >= OneScale1Minute)
        return;
    ++m_iZoomLevel;
    ShowZoomByType(m_iZoomLevel);
}

void TimeSlider::MoveRight()
{
    m_bMoving = true;
    double dMin = 0, dMax = 0;
    GetWindow(dMin, dMax);
    const double dSpan = dMax - dMin;
    const double dNewMax = qMin(dMax + qMax(0, GetOneStepSpan(m_iZoomLevel)), double(m_llRangeMax));
    SetWindow(dNewMax - dSpan, dNewMax);
    if (PublishMidTime())
        RepaintTimeSlider();
}

void TimeSlider::MoveLeft()
{
    m_bMoving = true;
    double dMin = 0, dMax = 0;
    GetWindow(dMin, dMax);
    const double dSpan = dMax - dMin;
    const double dNewMin = qMax(dMin - qMax(0, GetOneStepSpan(m_iZoomLevel)), double(m_llRangeMin));
    SetWindow(dNewMin, dNewMin + dSpan);
    if (PublishMidTime())
        RepaintTimeSlider();
}

void TimeSlider::OnSlotReleaseMove()
{
    m_bMoving = false;
}

void TimeSlider::OnUpdateTimeSlider()
{
    if (auto *pText = static_cast<MouseTextSeries *>(m_pChartView->FindSeries(kMouseTextLayer))) {
        if (m_pChartView->GetPlotRect().contains(m_ptMouse) && m_pChartView->GetPlotWidth() > 0) {
            const qint64 llTime = PixelToTime(m_ptMouse.x());
            pText->SetText(pixelToAxis(m_ptMouse.x()), timeOf(llTime).toString("hh:mm:ss"));
        } else {
            pText->Clear();
        }
    }
    RepaintTimeSlider();
}

void TimeSlider::wheelEvent(QWheelEvent *event)
{
    event->accept();
    // Touchpads send phase events without a turn; they must not zoom.
    const QPoint angle = event->angleDelta();
    const int iDelta = angle.y() != 0 ? angle.y() : angle.x();
    if (iDelta == 0)
        return;
    m_ptMouse = event->position().toPoint();
    m_bZoomAtMouse = true;
    if (iDelta > 0)
        OnSlotZoomIn();
    else
        OnSlotZoomOut();
    m_bZoomAtMouse = false;
}

void TimeSlider::ShowZoomByType(int level)
{
    const ZoomLevel zoom = zoomLevel(level);
    SetMinMaxBySpan(zoom.iSpan);
    if (ChartSeries *pAxis = m_pChartView->FindSeries(kAxisLayer))
        pAxis->SetStep(zoom.iStep);
    RepaintTimeSlider();
}

void TimeSlider::SetMinMaxBySpan(double span)
{
    double dMin = 0, dMax = 0;
    GetWindow(dMin, dMax);

    double dLow = (dMin + dMax) * 0.5 - span * 0.5;
    // Before the first render, or on a plot of no width, there is no time under the mouse: zoom about the
    // centre then. The time under the mouse comes from the window as it is now: the axis keeps the range of
    // the last render, and a second turn of the wheel often comes before the next one.
    if (m_bZoomAtMouse && m_pChartView->GetPlotWidth() > 0 && dMax > dMin) {
        const double dAnchor = pixelToAxis(m_ptMouse.x());
        const double dRatio = (dAnchor - dMin) / (dMax - dMin);
        dLow = dAnchor - dRatio * span;
    }
    if (m_llRangeMin > dLow)
        dLow = m_llRangeMin;
    else if (dLow + span > m_llRangeMax)
        dLow = m_llRangeMax - span;
    SetWindow(dLow, dLow + span);
}

int TimeSlider::GetOneStepSpan(int level)
{
    return zoomLevel(level).iStep;
}

int TimeSlider::GetLeftSpace(int level)
{
    return zoomLevel(level).iLeftSpace;
}

int TimeSlider::GetZoomSpan(int level)
{
    return zoomLevel(level).iSpan;
}

void TimeSlider::RepaintTimeSlider()
{
    m_pChartView->PostRender();
}

void TimeSlider::Clear()
{
    for (int i = 0; i < m_pChartView->SeriesCount(); ++i)
        m_pChartView->SeriesAt(i)->Clear();
}

void TimeSlider::ClearMouseText()
{
    if (ChartSeries *pText = m_pChartView->FindSeries(kMouseTextLayer))
        pText->Clear();
}

QGridLayout *TimeSlider::WireView()
{
    auto *pLayout = new QGridLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    pLayout->addWidget(m_pChartView, 0, 0);

    connect(m_pChartView, &ChartView::SignalMoveLeft, this, &TimeSlider::MoveLeft);
    connect(m_pChartView, &ChartView::SignalMoveRight, this, &TimeSlider::MoveRight);
    connect(m_pChartView, &ChartView::SignalDelayRelease, this, &TimeSlider::OnSlotReleaseMove);
    connect(m_pChartView, &ChartView::SignalZoomOut, this, &TimeSlider::OnSlotZoomOut);
    connect(m_pChartView, &ChartView::SignalZoomIn, this, &TimeSlider::OnSlotZoomIn);
    return pLayout;
}

void TimeSlider::GetWindow(double &dMin, double &dMax) const
{
    m_pChartView->m_axisX.GetRange(dMin, dMax);
}

void TimeSlider::SetWindow(double dMin, double dMax)
{
    m_pChartView->m_axisX.SetRange(dMin, dMax);
}

double TimeSlider::pixelOffset(int x) const
{
    double dMin = 0, dMax = 0;
    GetWindow(dMin, dMax);
    const int iWidth = m_pChartView->GetPlotWidth();
    if (iWidth <= 0)
        return 0;
    return double(x - m_pChartView->GetPlotRect().left()) * (dMax - dMin) / iWidth;
}

double TimeSlider::pixelToAxis(int x) const
{
    double dMin = 0, dMax = 0;
    GetWindow(dMin, dMax);
    return pixelOffset(x) + dMin;
}

qint64 TimeSlider::PixelToTime(int x) const
{
    return qint64(std::floor(pixelToAxis(x)));
}

qint64 TimeSlider::ClampPlayTime(qint64 llTime) const
{
    if (!m_dtBegin.isValid())
        return llTime;
    return qBound(m_llRangeMin + kRangeMargin, llTime, m_llRangeMax - kRangeMargin);
}

bool TimeSlider::PublishMidTime()
{
    double dMin = 0, dMax = 0;
    GetWindow(dMin, dMax);
    const QDateTime dtMid = timeOf(qint64(std::floor((dMin + dMax) * 0.5)));
    m_pChartView->SetMidTimeText(dtMid.toString("yyyy-MM-dd hh:mm:ss"));
    // The view announces a new date, which a host may answer by deleting the slider.
    QPointer<TimeSlider> self(this);
    m_pChartView->SetCurrentTime(dtMid);
    return !self.isNull();
}

void TimeSlider::BeginDrag(int x)
{
    m_bMoving = true;
    GetWindow(m_dPressMin, m_dPressMax);
    m_iPressOffset = toInt(pixelOffset(x));
}

bool TimeSlider::DragTo(int x)
{
    // Offsets within the window, never absolute times: at 1.7e9 s a difference of two sums loses a second.
    const int iDelta = toInt(pixelOffset(x) - m_iPressOffset);
    const qint64 llLeftSpace = GetLeftSpace(m_iZoomLevel);
    const double dSize = m_dPressMax - m_dPressMin;

    double dLow = m_dPressMin - iDelta;
    if (iDelta >= 0) {
        const double dLower = double(m_llRangeMin + kRangeMargin - llLeftSpace);
        dLow = qMax(dLow, dLower);
    } else {
        const double dUpper = double(m_llRangeMax - kRangeMargin + llLeftSpace);
        if (dLow + dSize > dUpper)
            dLow = dUpper - dSize;
    }
    SetWindow(dLow, dLow + dSize);
    return PublishMidTime();
}

bool TimeSlider::ClipSegment(const QDateTime &begin, const QDateTime &end, qint64 &llBegin, qint64 &llEnd) const
{
    if (!m_dtBegin.isValid() || !begin.isValid() || !end.isValid())
        return false;
    const qint64 llBeginMs = begin.toMSecsSinceEpoch();
    const qint64 llEndMs = end.toMSecsSinceEpoch();
    const qint64 llFirst = m_llRangeMin + kRangeMargin;
    const qint64 llFirstMs = llFirst * 1000;
    const qint64 llLastMs = (m_llRangeMax - kRangeMargin) * 1000;
    if (llEndMs < llBeginMs || llBeginMs > llLastMs || llEndMs < llFirstMs)
        return false;

    // Whole seconds from the first day's start to the clipped begin, then from there to the clipped end.
    const qint64 llFrom = qMax(llBeginMs, llFirstMs);
    const qint64 llTo = qMin(llEndMs, llLastMs);
    llBegin = llFirst + (llFrom - llFirstMs) / 1000;
    llEnd = llBegin + (llTo - llFrom) / 1000;
    return true;
}

} // namespace vorel
