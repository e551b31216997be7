/*
 * Holds the layers of a chart and paints them against two shared axes. A layer is bound to the
 * panel and its axes on the way into the list, and the list then owns it. Each paint lays out the
 * axes from the plot rectangle first, because recalculating and drawing a layer both use their
 * scales.
 */
#include "Charts/Engine/AxisPanel.h"

#include "Charts/Engine/ChartSeries.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace vorel {

// Reversing the vertical axis puts larger values higher up. Both axes keep a pointer to this
// panel, from which they read the plot rectangle.
AxisPanel::AxisPanel()
{
    m_axisY.SetHorizontal(false);
    m_axisY.SetReversed(true);
    m_axisY.SetPanel(this);
    m_axisX.SetPanel(this);
}

AxisPanel::~AxisPanel()
{
    // Runs while the axes still exist, so the layers never outlive what they point to.
    ClearSeries();
}

void AxisPanel::Paint(QPainter *pPainter, ChartStyleOption *pOption)
{
    PaintLayers(pPainter, pOption, 0, m_listSeries.size());
}

void AxisPanel::PaintLayers(QPainter *pPainter, ChartStyleOption *pOption, int iFirst, int iEnd, const QRegion *pRegion)
{
    // The old scales are read before the update, which overwrites them; the comparison below needs
    // both.
    const double dScaleY = m_axisY.m_dScale;
    const double dScaleX = m_axisX.m_dScale;
    m_axisY.UpdateFromPanel();
    m_axisX.UpdateFromPanel();
    if (!pOption || !pPainter)
        return;

    // A NaN scale compares unequal to itself and so counts as a change.
    const bool bScaleChanged = !(m_axisY.m_dScale == dScaleY) || !(m_axisX.m_dScale == dScaleX);
    // Clamping lets a caller pass a range beyond the list; an empty range draws nothing.
    iFirst = std::max(iFirst, 0);
    iEnd = std::min(iEnd, int(m_listSeries.size()));
    for (int i = iFirst; i < iEnd; ++i) {
        ChartSeries *pSeries = m_listSeries.at(i);
        if (pRegion && !pSeries->Footprint(*pPainter, *pOption).intersects(*pRegion))
            continue;
        if (bScaleChanged || pSeries->m_bDirty) {
            // Set even when only the scale changed, so that Recalculate() finds the layer marked
            // dirty in both cases.
            pSeries->m_bDirty = true;
            pSeries->Recalculate();
            pSeries->m_bDirty = false;
        }
        // Keeps a layer's pen, clip or transform from reaching the next one.
        pPainter->save();
        pSeries->Draw(pPainter, pOption);
        pPainter->restore();
    }
}

QString AxisPanel::GetTitle() const
{
    return m_strTitle;
}

void AxisPanel::SetTitle(const QString &strTitle)
{
    m_strTitle = strTitle;
}

QString AxisPanel::GetSubTitle() const
{
    return m_strSubTitle;
}

void AxisPanel::SetSubTitle(const QString &strSubTitle)
{
    m_strSubTitle = strSubTitle;
}

QRect AxisPanel::GetPlotRect() const
{
    return m_rcPlot;
}

int AxisPanel::GetPlotWidth() const
{
    return m_rcPlot.width();
}

int AxisPanel::GetPlotHeight() const
{
    return m_rcPlot.height();
}

// The top stays 0 because a reversed axis counts its pixels from 0, not from the start of the
// plot.
void AxisPanel::SetPlotRect(int x, int /*y*/, int w, int h)
{
    m_rcPlot = QRect(x, 0, w, h);
}

QRect AxisPanel::GetViewRect() const
{
    return m_rcView;
}

void AxisPanel::SetViewRect(const QRect &rcView)
{
    m_rcView = rcView;
}

// Both calls also renew the layer's revision, so a newly bound layer counts as changed.
void AxisPanel::bind(ChartSeries *pSeries)
{
    pSeries->SetPanel(this);
    pSeries->SetAxes(&m_axisX, &m_axisY);
}

// The layer must not be in a list already, since each entry is deleted once by its owner.
void AxisPanel::AddSeries(ChartSeries *pSeries)
{
    if (!pSeries)
        return;
    bind(pSeries);
    m_listSeries.append(pSeries);
}

void AxisPanel::InsertSeries(int index, ChartSeries *pSeries)
{
    if (!pSeries)
        return;
    bind(pSeries);
    // With three layers, index 99 appends and index -5 puts the layer at the front, beneath the
    // others.
    m_listSeries.insert(qBound(0, index, m_listSeries.size()), pSeries);
}

ChartSeries *AxisPanel::SeriesAt(int index) const
{
    return index >= 0 && index < m_listSeries.size() ? m_listSeries.at(index) : nullptr;
}

ChartSeries *AxisPanel::FindSeries(int type) const
{
    for (ChartSeries *pSeries : m_listSeries) {
        if (pSeries->GetType() == type)
            return pSeries;
    }
    return nullptr;
}

void AxisPanel::GetTimeRectSeries(QList<ChartSeries *> &listOut) const
{
    constexpr int kTimeRectType = 3;
    for (ChartSeries *pSeries : m_listSeries) {
        // Adds to what the caller's list already holds; it is not emptied first.
        if (pSeries->GetType() == kTimeRectType)
            listOut.append(pSeries);
    }
}

void AxisPanel::RemoveSeries(int index)
{
    if (index < 0 || index >= m_listSeries.size())
        return;
    // The layer leaves the list before its destructor runs.
    delete m_listSeries.takeAt(index);
}

void AxisPanel::ClearSeries()
{
    // Empty the list before deleting, so that a layer's destructor never sees itself listed.
    const QList<ChartSeries *> listSeries = std::exchange(m_listSeries, {});
    qDeleteAll(listSeries);
}

int AxisPanel::SeriesCount() const
{
    return m_listSeries.size();
}

} // namespace vorel
