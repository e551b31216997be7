/*
 * Builds a time line of stacked rows over one time axis and maps row numbers to chart layers.
 * LoadChartView() stacks the layers from bottom to top; SetTimeSliderCount() adds row layers and
 * lays the rows out on a vertical axis counted in pixels, whose window the scroll bar moves.
 * Segments enter through AddTime(), are clipped and land in their row's TimeRectSeries, while
 * level filters go to all rows at once. Chart top, row height and row offset are shared by the
 * layers, so a change to them has to be carried into each, as SetShowSimplifyMode() does.
 */
#include <vorel/Charts/MultiTimeSlider.h>

#include "Charts/Layers/AxisSeries.h"
#include "Charts/Layers/BackGroundSeries.h"
#include "Charts/Layers/LineSeries.h"
#include "Charts/Layers/MouseTextSeries.h"
#include "Charts/Layers/RectSeries.h"
#include "Charts/Layers/SelectRectSeries.h"
#include "Charts/Layers/TimeRectSeries.h"
#include "Charts/TimeLine/MultiTimeSliderLayers.h"
#include "Charts/Views/MultiChartView.h"

#include <vorel/Charts/TimeSliderFilterPopup.h>
#include <vorel/Common/Placement.h>
#include <vorel/Controls/ScrollBar.h>

#include <QCursor>
#include <QGridLayout>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace vorel {

namespace {

// Caps m_iRowCount, and with it the height of the vertical axis and the number of selection rows.
constexpr int kMaxRows = 64;
// SetShowIndex() takes a row as visible while it is among the four rows from the first fully visible one.
constexpr int kRowsCountedVisible = 4;

} // namespace

MultiTimeSlider::MultiTimeSlider(QWidget *parent)
    : TimeSlider(new MultiChartView, parent)
{
    m_iZoomLevel = m_eSpanType;

    QGridLayout *pGrid = WireView();
    m_pScrollBar = new ScrollBar(Qt::Vertical, this);
    m_pScrollBar->setSingleStep(m_iRowHeight);
    m_pScrollBar->hide();
    pGrid->addWidget(m_pScrollBar, 0, 1);
    connect(m_pScrollBar, &QScrollBar::valueChanged, this, &MultiTimeSlider::OnScrollBarValueChanged);

    m_pFilterPopup = new TimeSliderFilterPopup(this);
    m_pFilterPopup->hide();
    connect(m_pFilterPopup, &TimeSliderFilterPopup::SignalFilter, this, &MultiTimeSlider::OnFilterTriggered);

    // The cast holds because the constructor handed a MultiChartView to the base class;
    // SetShowSimplifyMode() relies on this too.
    auto *pView = static_cast<MultiChartView *>(m_pChartView);
    connect(pView, &MultiChartView::SignalFilterBtnClicked, this, &MultiTimeSlider::OnPopupFilterMenu);
    connect(pView, &ChartView::SignalCalendarBtnClicked, this, &MultiTimeSlider::SignalPopupCalendar);
    connect(pView, &ChartView::SignalCalendarDateChanged, this, &MultiTimeSlider::SignalCalendarDateChanged);

    // Rows are laid out in pixels of the content: one value of the vertical axis is one pixel row.
    pView->m_axisY.m_bReversed = false;
    pView->m_axisY.m_bAutoScale = false;

    // The layers have to exist before SetTimeSliderCount(), which places new rows after the
    // present ones and fills the selection layer.
    LoadChartView();
    const QDate today = QDate::currentDate();
    SetTimeRange(today, today);
    ShowZoomByType(m_iZoomLevel);
    SetTimeSliderCount(1);
}

MultiTimeSlider::~MultiTimeSlider() = default;

void MultiTimeSlider::LoadChartView()
{
    auto *pBackground = new BackGroundSeries;
    // One point per row, at the y of the row's top edge.
    for (int r = 0; r < m_iRowCount; ++r)
        pBackground->AddPoint(0, m_iChartTop + r * m_iRowHeight);
    m_pChartView->AddSeries(pBackground);

    for (int r = 0; r < m_iRowCount; ++r)
        m_pChartView->AddSeries(detail::NewRowLayer());

    // The selection frame and marquee paint over the rows and under the play lines and the top band.
    m_pChartView->AddSeries(new SelectRectSeries);

    auto *pLines = new LineSeries;
    // The point's y is the chart top, so SetShowSimplifyMode() has to rewrite it when the top
    // changes.
    pLines->AddPoint(-1, m_iChartTop);
    m_pChartView->AddSeries(pLines);

    auto *pBand = new RectSeries;
    // As high as the chart top, so the band fills just the space above the first row.
    pBand->SetBandHeight(m_iChartTop);
    m_pChartView->AddSeries(pBand);

    auto *pAxis = new AxisSeries(m_iUtcOffset);
    // Scale and texts hang above the first row: a chart top of 40 would put them at 32 and 22.
    pAxis->m_iScaleTop = m_iChartTop - 8;
    pAxis->m_iTextTop = m_iChartTop - 18;
    pAxis->Changed();
    m_pChartView->AddSeries(pAxis);

    auto *pMouseText = new MouseTextSeries;
    pMouseText->SetTextTop(pAxis->m_iTextTop);
    m_pChartView->AddSeries(pMouseText);
}

// ---------------------------------------------------------------------------------------------------------------
// Rows and scrolling

void MultiTimeSlider::SetTimeSliderCount(uint count)
{
    // Limited before the conversion, so that a huge uint cannot become a negative int. Layers are
    // only added here: a smaller count shrinks the layout but leaves the existing layers and their
    // segments.
    const int iWanted = int(std::min<uint>(count, 1024));
    QList<ChartSeries *> rows = rowLayers();
    // Without a row yet, new ones go to the end of the stack.
    int iAt = m_pChartView->SeriesCount();
    if (!rows.isEmpty()) {
        for (int i = 0; i < m_pChartView->SeriesCount(); ++i) {
            if (m_pChartView->SeriesAt(i) == rows.last())
                iAt = i + 1;
        }
    }
    // New rows go right after the last row, under the selection, the play lines and the time scale.
    for (int r = rows.size(); r < iWanted; ++r) {
        // The position advances with each insertion, so new rows keep their order: with the last
        // row at position 2 they land at 3, 4 and so on.
        m_pChartView->InsertSeries(iAt++, detail::NewRowLayer());
    }
    // Set first, because the selection rows and the axis range below are computed from it, and the
    // scroll bar in turn from that range.
    m_iRowCount = std::min(iWanted, kMaxRows);
    rebuildSelectionRows();
    layOutRows();
    updateScrollBar();
}

void MultiTimeSlider::layOutRows()
{
    // Content height in pixels: 3 rows of 30 below a chart top of 40 give 0 to 130. The range
    // starts at 0, so the bar must go back to 0 as well; its value is the axis minimum.
    m_pChartView->m_axisY.SetRange(0, m_iRowCount * m_iRowHeight + m_iChartTop);
    m_pScrollBar->setValue(0);
}

void MultiTimeSlider::rebuildSelectionRows()
{
    SelectRectSeries *pSelection = detail::Selection(*m_pChartView);
    if (!pSelection)
        return;
    // The qualified name calls the base class version directly, bypassing virtual dispatch.
    pSelection->ChartSeries::Clear();
    // Runs one past the row count, so that the last row has a lower edge too.
    for (int r = 0; r <= m_iRowCount; ++r)
        pSelection->AddPoint(0, m_iChartTop + r * m_iRowHeight);
}

void MultiTimeSlider::UpdateTimeSlider()
{
    updateScrollBar();
}

void MultiTimeSlider::updateScrollBar()
{
    double dMin = 0, dMax = 0;
    m_pChartView->m_axisY.GetRange(dMin, dMax);
    // Scrolling moves both ends of the axis alike, so their difference stays the content height.
    const int iContent = int(dMax - dMin);
    const int iVisible = height();
    m_pScrollBar->setSingleStep(m_iRowHeight);
    if (iVisible < iContent) {
        // The bar ends 2 pixels past the content: 130 pixels in a height of 100 give a range of 0
        // to 32.
        m_pScrollBar->setRange(0, iContent - iVisible + 2);
        m_pScrollBar->show();
    } else {
        // A hidden bar must not keep rows scrolled away.
        m_pScrollBar->setRange(0, 0);
        m_pScrollBar->hide();
    }
}

void MultiTimeSlider::OnScrollBarValueChanged(int value)
{
    double dMin = 0, dMax = 0;
    m_pChartView->m_axisY.GetRange(dMin, dMax);
    // Moves the window and keeps its span, which updateScrollBar() reads as the content height: 0
    // to 130 at value 32 becomes 32 to 162.
    m_pChartView->m_axisY.SetRange(value, dMax - dMin + value);
    RepaintTimeSlider();
}

void MultiTimeSlider::SetShowIndex(uint row)
{
    // The single step is the row height; at least 1, since it is a divisor below.
    const int iStep = std::max(1, m_pScrollBar->singleStep());
    const qint64 llFirst = m_pScrollBar->value() / iStep;
    if (llFirst <= qint64(row) && qint64(row) < llFirst + kRowsCountedVisible)
        return;
    // Scrolls so that the wanted row becomes the last of the four. With a step of 30 and the bar
    // at 60, rows 2 to 5 count as visible; row 7 needs row 4 on top, value 120.
    const qint64 llTop = std::max<qint64>(qint64(row) - (kRowsCountedVisible - 1), 0);
    // Multiplied in 64 bits, as a large row times the step can exceed an int; the bar's maximum
    // then limits it.
    m_pScrollBar->setValue(int(std::min<qint64>(llTop * iStep, m_pScrollBar->maximum())));
}

void MultiTimeSlider::resizeEvent(QResizeEvent *event)
{
    TimeSlider::resizeEvent(event);
    // Whether the bar is needed depends on the widget's height, so it is worked out again at every
    // resize.
    updateScrollBar();
}

void MultiTimeSlider::SetChartName(uint index, const QString &name)
{
    auto *pBackground = static_cast<BackGroundSeries *>(m_pChartView->FindSeries(detail::kBackgroundType));
    // An index just past the last name is accepted, a larger one is ignored: with 2 names, 0, 1
    // and 2 pass.
    if (pBackground && index <= uint(pBackground->m_listNames.size()))
        pBackground->InsertName(int(index), name);
}

void MultiTimeSlider::SetChartNames(const QStringList &names)
{
    if (auto *pBackground = static_cast<BackGroundSeries *>(m_pChartView->FindSeries(detail::kBackgroundType)))
        pBackground->SetNames(names);
}

// ---------------------------------------------------------------------------------------------------------------
// Segments

QList<ChartSeries *> MultiTimeSlider::rowLayers() const
{
    // Collected anew on each call; a layer's position in this list is its row number.
    QList<ChartSeries *> rows;
    m_pChartView->GetTimeRectSeries(rows);
    return rows;
}

TimeRectSeries *MultiTimeSlider::rowLayer(int i) const
{
    const QList<ChartSeries *> rows = rowLayers();
    // Covers negative rows as well, so callers can pass a row unchecked and need only test the
    // result for null.
    if (i < 0 || i >= rows.size())
        return nullptr;
    return dynamic_cast<TimeRectSeries *>(rows.at(i));
}

void MultiTimeSlider::AddTime(QList<TimeSegmentParam> &segments, int row)
{
    TimeRectSeries *pRow = rowLayer(row);
    if (!pRow)
        return;
    // The top in content pixels, regardless of scrolling: row 2 with height 30, chart top 40 and
    // offset 5 starts at 105. It is stored with the rectangle, so later changes to these measures
    // do not move it.
    const int iTop = row * m_iRowHeight + m_iChartTop + m_iRowOffset;
    for (const TimeSegmentParam &segment : segments) {
        qint64 llBegin = 0, llEnd = 0;
        // The clipped times are used only when ClipSegment() returns true; other segments are
        // skipped.
        if (ClipSegment(segment.begin, segment.end, llBegin, llEnd))
            pRow->AddTimeRect(llBegin, iTop, llEnd, iTop + m_iRowHeight, segment.brush, segment.level);
    }
    RepaintTimeSlider();
}

void MultiTimeSlider::AddTime(QMap<uint, QList<TimeSegmentParam>> &map)
{
    for (auto it = map.begin(); it != map.end(); ++it)
        AddTime(it.value(), int(it.key()));
}

void MultiTimeSlider::ClearTime(int row)
{
    if (TimeRectSeries *pRow = rowLayer(row))
        pRow->Clear();
    SelectRectSeries *pSelection = detail::Selection(*m_pChartView);
    // There is one marquee for all rows, so it goes only if it lies in the row being cleared.
    if (pSelection && pSelection->GetMarqueeRow() == row)
        pSelection->Clear();
    // This resets the filter of every row and empties the popup, not just the part of the cleared
    // row.
    ClearTimeLevel();
    ClearSinglePlayLine(row);
    RepaintTimeSlider();
}

void MultiTimeSlider::ClearAllTimeRectSeries()
{
    const auto rows = rowLayers();
    for (ChartSeries *pRow : rows)
        pRow->Clear();
    if (SelectRectSeries *pSelection = detail::Selection(*m_pChartView)) {
        pSelection->Clear();
        RepaintTimeSlider();
    }
    if (LineSeries *pLines = detail::PlayLines(*m_pChartView)) {
        pLines->HidePoint(-1);
        RepaintTimeSlider();
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Levels

void MultiTimeSlider::pushLevels(const QList<int> &levels)
{
    const auto rows = rowLayers();
    // The unchecked cast requires every row layer to be a TimeRectSeries; rowLayer() tests for
    // this instead.
    for (ChartSeries *pRow : rows)
        static_cast<TimeRectSeries *>(pRow)->SetShowLevels(levels);
}

void MultiTimeSlider::AddTimeLevel(const QIcon &icon, const QString &text, int level)
{
    m_pFilterPopup->AddTimeLevel(icon, text, level);
}

void MultiTimeSlider::AddTimeLevels(const QList<int> &levels)
{
    // Pushing an empty list would hide every level.
    if (levels.isEmpty())
        return;
    m_listTimeLevels += levels;
    pushLevels(m_listTimeLevels);
}

void MultiTimeSlider::ClearTimeLevel()
{
    // A list holding -1 shows every level, so this lifts the filter rather than hiding everything.
    m_listTimeLevels = {-1};
    pushLevels(m_listTimeLevels);
    m_pFilterPopup->ClearTimeLevel();
}

void MultiTimeSlider::RemoveTimeByTimeLevel(int level, int row)
{
    TimeRectSeries *pRow = rowLayer(row);
    if (!pRow)
        return;
    m_listTimeLevels.removeAll(level);
    pRow->RemoveLevel(level);
    RepaintTimeSlider();
}

void MultiTimeSlider::OnPopupFilterMenu()
{
    if (m_pFilterPopup->IsEmpty())
        return;
    const QRect rc = GetBorderAvailableGeometry(QRect(QCursor::pos(), QSize(2, 2)), m_pFilterPopup);
    // Places the popup's lower edge at the top of the returned rectangle, so it opens upwards.
    m_pFilterPopup->move(rc.x(), rc.y() - m_pFilterPopup->height());
    m_pFilterPopup->show();
}

void MultiTimeSlider::OnFilterTriggered(const QList<int> &levels)
{
    // The choice goes to the rows alone; m_listTimeLevels keeps its content, and the next
    // AddTimeLevels() pushes that list over the choice.
    pushLevels(levels);
    RepaintTimeSlider();
}

// ---------------------------------------------------------------------------------------------------------------
// Zoom, look and reset

void MultiTimeSlider::SetSpanType(TimeSliderOneScale type)
{
    // Setting the same type again leaves the present zoom level alone; Reset() is what brings it
    // back to the span type.
    if (type == m_eSpanType)
        return;
    m_eSpanType = type;
    m_iZoomLevel = type;
    ShowZoomByType(type);
    RepaintTimeSlider();
}

void MultiTimeSlider::Reset()
{
    if (SelectRectSeries *pSelection = detail::Selection(*m_pChartView))
        pSelection->SetSelectedRow(-1);
    ClearAllTimeRectSeries();
    const QDate today = QDate::currentDate();
    SetTimeRange(today, today);
    // A new date is announced, which a host may answer by deleting the slider.
    QPointer<MultiTimeSlider> guard(this);
    m_pChartView->SetCurrentTime(m_dtBegin);
    if (!guard)
        return;
    m_iZoomLevel = m_eSpanType;
    ShowZoomByType(m_eSpanType);
    RepaintTimeSlider();
}

void MultiTimeSlider::SetShowSimplifyMode()
{
    // Meant to come before segments are added: rectangles already in the rows keep the tops and
    // heights they got from the old measures.
    static_cast<MultiChartView *>(m_pChartView)->SetShowSimplifyMode();
    // The measures change first, because the layer updates and the layout below all read them.
    m_iChartTop = 10;
    m_iRowHeight = 10;
    m_iRowOffset = 1;
    m_iHintHeight = 24;

    ChartSeries *pBackground = m_pChartView->FindSeries(detail::kBackgroundType);
    if (pBackground && pBackground->PointCount() > 0)
        pBackground->SetPoint(0, 0, m_iChartTop);
    LineSeries *pLines = detail::PlayLines(*m_pChartView);
    if (pLines && pLines->PointCount() > 0)
        pLines->SetPoint(0, -1, m_iChartTop);
    if (auto *pBand = static_cast<RectSeries *>(m_pChartView->FindSeries(detail::kBandType)))
        pBand->SetBandHeight(m_iChartTop);
    auto *pAxis = static_cast<AxisSeries *>(m_pChartView->FindSeries(detail::kAxisType));
    if (pAxis) {
        pAxis->m_iTextAlign = 1;
        pAxis->m_iLabelEvery = 4;
        pAxis->m_iScaleTop = 2;
        pAxis->m_iTextTop = 0;
        pAxis->Changed();
    }
    auto *pMouseText = static_cast<MouseTextSeries *>(m_pChartView->FindSeries(detail::kMouseTextType));
    // A chart without this layer gets one here, on top of the others.
    if (!pMouseText) {
        pMouseText = new MouseTextSeries;
        m_pChartView->AddSeries(pMouseText);
    }
    pMouseText->SetTextTop(pAxis ? pAxis->m_iTextTop : 0);

    // Selection rows and axis range both follow the new row height; the scroll bar comes after
    // them because it reads the new range.
    rebuildSelectionRows();
    layOutRows();
    UpdateTimeSlider();
    RepaintTimeSlider();
}

void MultiTimeSlider::SetCurrentTime(const QDateTime &time)
{
    // Moving the play time may run host code that deletes the slider, so the signal is sent only
    // if it still exists. An invalid time skips the move but still sends the signal.
    QPointer<MultiTimeSlider> guard(this);
    // The time_t of a time before 1970 or after 2106 does not fit a uint.
    if (time.isValid())
        OnPlayTime(time);
    if (guard)
        emit SignalCalendarDateChanged(time.date());
}

void MultiTimeSlider::SetCalendarHide(bool hide)
{
    m_pChartView->HideCalendarButton(hide);
}

int MultiTimeSlider::GetHintHeight()
{
    return m_iHintHeight;
}

} // namespace vorel
