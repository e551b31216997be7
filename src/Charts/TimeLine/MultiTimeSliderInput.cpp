// The play lines, the row selection, the marquee and the mouse of the multi-channel time line.

#include <vorel/Charts/MultiTimeSlider.h>

#include "Charts/TimeLine/MultiTimeSliderLayers.h"
#include "Charts/Views/MultiChartView.h"

#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace vorel {

namespace {

// Interval at which the mouse timer reruns OnUpdateTimeSlider(), so the time text under a resting
// mouse follows a window that moves beneath it.
constexpr int kMouseTimeRefreshMs = 5000;
// All bits set, the same value as uint(-1). It also stands for "no row" in GetSelectIndex() and
// GetValidMarqueeAreaRects().
constexpr uint kNoTime = 0xFFFFFFFF;

// The band above the rows that holds the time scale: dragging it pans. Presses test it from the view's left
// edge; hovering tests it shifted by the view's margins.
QRect topBand(const QRect &rcPlot, int iChartTop, int iLeftMargin = 0, int iRightMargin = 0)
{
    // QRect takes both corners as inside, so iChartTop - 1 is the last band row: with iChartTop 30
    // the band covers y 0 to 29, and y 30 belongs to the rows.
    const int iRight = rcPlot.right() - rcPlot.left() + iLeftMargin - iRightMargin;
    return QRect(QPoint(iLeftMargin, 0), QPoint(iRight, iChartTop - 1));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Play lines and synchronised time

void MultiTimeSlider::SetPlayTime(uint row, uint time, bool follow)
{
    LineSeries *pLines = detail::PlayLines(*m_pChartView);
    // While the time is synchronised the single mid line replaces the rows' lines, so a play time
    // for one row is ignored.
    if (time == kNoTime || IsSyncTime() || !pLines)
        return;
    const qint64 llTime = ClampPlayTime(time);
    // A row without a play line moves nothing, but follow still applies to the time.
    if (row < uint(pLines->PointCount()))
        pLines->SetXValue(int(row), double(llTime));
    if (follow) {
        double dMin = 0, dMax = 0;
        GetWindow(dMin, dMax);
        QPointer<MultiTimeSlider> guard(this);
        // The window moves only once the time has left it. With a window of 1000 to 4600, time
        // 4000 changes nothing, while 4700 recentres it to 2900 to 6500, as long as the allowed
        // days permit. The recentring publishes a new mid time, whose slots may delete the slider,
        // hence the guard.
        if (llTime < dMin || llTime > dMax)
            OnPlayTime(uint(llTime));
        if (!guard)
            return;
    }
    RepaintTimeSlider();
    update();
}

void MultiTimeSlider::OpenSynTime()
{
    if (IsSyncTime())
        return;
    if (LineSeries *pLines = detail::PlayLines(*m_pChartView))
        pLines->HidePoint(-1);
    m_pChartView->m_bShowMidLine = true;
    RepaintTimeSlider();
}

void MultiTimeSlider::CloseSynTime()
{
    if (!IsSyncTime())
        return;
    // Nothing here restores the points that OpenSynTime() hid; SetPlayTime() merely takes effect
    // again.
    m_pChartView->m_bShowMidLine = false;
    RepaintTimeSlider();
}

bool MultiTimeSlider::IsSyncTime()
{
    // The view's mid-line flag is the mode itself, with no copy kept here, so a change to it also
    // switches how SetPlayTime() and SetSyncTime() behave.
    return m_pChartView->m_bShowMidLine;
}

void MultiTimeSlider::SetSyncTime(uint time)
{
    if (IsSyncTime())
        OnPlayTime(time);
}

void MultiTimeSlider::ClearSinglePlayLine(int row)
{
    if (LineSeries *pLines = detail::PlayLines(*m_pChartView))
        pLines->HidePoint(row);
}

// ---------------------------------------------------------------------------------------------------------------
// Row selection and marquee

void MultiTimeSlider::SetSelectIndex(uint row)
{
    SelectRectSeries *pSelection = detail::Selection(*m_pChartView);
    // The selection stores an int row, so 0xFFFFFFFF arrives as -1 and clears the selection.
    if (!pSelection || pSelection->GetSelectedRow() == int(row))
        return;
    pSelection->SetSelectedRow(int(row));
    RepaintTimeSlider();
}

uint MultiTimeSlider::GetSelectIndex()
{
    SelectRectSeries *pSelection = detail::Selection(*m_pChartView);
    // The same value comes back when there is no selection layer and when no row is selected, as
    // -1 converts to 0xFFFFFFFF.
    return pSelection ? uint(pSelection->GetSelectedRow()) : kNoTime;
}

void MultiTimeSlider::ClearSelectTimeSlider()
{
    if (SelectRectSeries *pSelection = detail::Selection(*m_pChartView))
        pSelection->SetSelectedRow(-1);
}

void MultiTimeSlider::GetMarqueeAreaRects(uint &row, QList<SelectedData> &ranges) const
{
    ranges.clear();
    if (SelectRectSeries *pSelection = detail::Selection(*m_pChartView))
        pSelection->GetSelectedRanges(row, ranges);
}

void MultiTimeSlider::GetValidMarqueeAreaRects(uint &row, QList<SelectedData> &ranges) const
{
    QList<SelectedData> marked;
    if (SelectRectSeries *pSelection = detail::Selection(*m_pChartView))
        pSelection->GetSelectedRanges(row, marked);
    // The test for kNoTime cannot be dropped: as an int it is -1, which would pass the size check
    // and reach rowLayer().
    if (row == kNoTime || int(row) >= rowLayers().size()) {
        qWarning("CMultiTimeSlider::GetValidMarqueeAreaRects: uIndex == static_cast<uint>(-1) || "
                 "static_cast<int>(uIndex) >= vsChartSeries.size()");
        return;
    }
    TimeRectSeries *pRow = rowLayer(int(row));
    if (!pRow) {
        qWarning("CMultiTimeSlider::GetValidMarqueeAreaRects: NULL == pTimeRectSeries");
        return;
    }
    ranges.clear();
    for (const SelectedData &range : qAsConst(marked)) {
        qint64 llBegin = 0, llEnd = 0;
        // A mark for which the row reports no range is dropped, so the result can hold fewer
        // entries than were marked. A range whose begin equals its end is kept.
        if (pRow->GetValidRange(qint64(range.begin), qint64(range.end), llBegin, llEnd) && llBegin <= llEnd)
            ranges.append({double(llBegin), double(llEnd)});
    }
}

void MultiTimeSlider::ClearMarqueeArea()
{
    if (SelectRectSeries *pSelection = detail::Selection(*m_pChartView)) {
        pSelection->Clear();
        RepaintTimeSlider();
    }
}

bool MultiTimeSlider::IsOpenSelectRect()
{
    // Any other kind of view gives null here and counts as having the marquee switched off.
    auto *pView = qobject_cast<MultiChartView *>(m_pChartView);
    return pView && pView->m_bOpenSelectRect;
}

// ---------------------------------------------------------------------------------------------------------------
// Mouse

bool MultiTimeSlider::inRowZeroBand(const QPoint &pos) const
{
    TimeRectSeries *pRow = rowLayer(0);
    return pRow && pRow->IsInBand(pos);
}

void MultiTimeSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->pos();
    // Kept until the release: the marquee starts from this point, and the release compares its x
    // to tell a click from a drag.
    m_ptPress = pos;
    if (inRowZeroBand(pos)) {
        QPointer<MultiTimeSlider> guard(this);
        emit SignalClicked(0);
        if (!guard)
            return;
    }
    const QRect rcPlot = m_pChartView->GetPlotRect();
    if (!rcPlot.contains(pos))
        return;
    SelectRectSeries *pSelection = detail::Selection(*m_pChartView);
    if (pSelection && IsOpenSelectRect() && pos.y() >= m_iChartTop) {
        // Only a press on the rows starts a marquee; one in the time scale above them can only
        // pan.
        m_bMarqueeSelecting = true;
        pSelection->SelectRowAt(pos);
    }
    // Needed for a marquee too: it records the press offset from which the release works out the
    // begin of SignalSelect.
    BeginDrag(pos.x());
    const bool bInBand = topBand(rcPlot, m_iChartTop).contains(pos);
    // The closed hand is more than decoration: mouseMoveEvent() pans only while the cursor has
    // this shape.
    m_pChartView->setCursor(bInBand ? Qt::ClosedHandCursor : Qt::ArrowCursor);
}

void MultiTimeSlider::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    m_ptMouse = pos;
    SelectRectSeries *pSelection = detail::Selection(*m_pChartView);
    const ChartAxis &axis = m_pChartView->m_axisX;
    if (m_bMarqueeSelecting && pSelection && axis.m_iLength > 0) {
        double dMin = 0, dMax = 0;
        GetWindow(dMin, dMax);
        // The clamp keeps both ends inside the visible window when the mouse is dragged past the
        // plot: in a window of 0 to 7200, a mouse beyond the right edge gives 7200.
        const double dFrom = std::clamp(axis.PixelToValue(m_ptPress.x()), dMin, dMax);
        const double dTo = std::clamp(axis.PixelToValue(pos.x()), dMin, dMax);
        // Each move replaces the previous mark, so one drag leaves one range. The row is read
        // after Clear(), which therefore must leave the selected row alone.
        pSelection->Clear();
        pSelection->AddSelectedRange(pSelection->GetSelectedRow(), dFrom, dTo);
    }
    if (!m_bMoving) {
        OnUpdateTimeSlider();
        const QRect rcBand = topBand(m_pChartView->GetPlotRect(), m_iChartTop, m_pChartView->m_iLeftMargin,
                                     m_pChartView->m_iRightMargin);
        m_pChartView->setCursor(rcBand.contains(pos) ? Qt::OpenHandCursor : Qt::ArrowCursor);
        return;
    }
    // Publishing the panned mid time may announce a new date, which a host may answer by deleting us.
    if (m_pChartView->cursor().shape() == Qt::ClosedHandCursor && !DragTo(pos.x()))
        return;
    RepaintTimeSlider();
}

void MultiTimeSlider::mouseReleaseEvent(QMouseEvent *event)
{
    // Copied first because the drag state is reset before the early returns: the release of any
    // button, anywhere, ends the drag.
    const int iPressX = m_ptPress.x();
    const int iPressOffset = m_iPressOffset;
    m_bMarqueeSelecting = false;
    m_iPressOffset = 0;
    m_bMoving = false;
    m_ptPress = QPoint();
    if (event->button() != Qt::LeftButton)
        return;

    const QPoint pos = event->pos();
    const QRect rcPlot = m_pChartView->GetPlotRect();
    const bool bInBand = topBand(rcPlot, m_iChartTop).contains(pos);
    m_pChartView->setCursor(bInBand ? Qt::OpenHandCursor : Qt::ArrowCursor);
    if (!rcPlot.contains(pos))
        return;
    ClearMouseText();
    if (!inRowZeroBand(pos))
        return;

    const time_t tmEnd = time_t(PixelToTime(pos.x()));
    QPointer<MultiTimeSlider> guard(this);
    // Only x is compared, so a purely vertical movement still counts as a click. It is announced
    // twice, without and with the row.
    if (iPressX == pos.x()) {
        emit SignalMouseClick(tmEnd);
        if (guard)
            emit SignalMouseClick(0, tmEnd);
        return;
    }
    double dMin = 0, dMax = 0;
    GetWindow(dMin, dMax);
    // The press offset is in seconds from the window's left edge: 600 in a window that starts at
    // 10000 gives 10600.
    const time_t tmBegin = time_t(std::floor(iPressOffset + dMin));
    emit SignalSelect(0, tmBegin, tmEnd);
}

void MultiTimeSlider::enterEvent(QEvent *event)
{
    Q_UNUSED(event);
    QPointer<MultiTimeSlider> guard(this);
    emit SignalMouseEnter();
    // The base also connects SignalMouseEnter to OnUpdateTimeSlider(), so the text appears at once
    // and the timer only has to keep it current.
    if (guard)
        m_pMouseTimer->start(kMouseTimeRefreshMs);
}

void MultiTimeSlider::leaveEvent(QEvent *event)
{
    Q_UNUSED(event);
    ClearMouseText();
    // m_ptMouse still holds the last position, so a later tick would bring the cleared text back.
    m_pMouseTimer->stop();
    QPointer<MultiTimeSlider> guard(this);
    emit SignalMouseLeave();
    if (!guard)
        return;
    // A closed hand stays, since a pan that is still running depends on it.
    if (m_pChartView->cursor().shape() == Qt::OpenHandCursor)
        m_pChartView->unsetCursor();
    RepaintTimeSlider();
}

} // namespace vorel
