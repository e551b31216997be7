/*
 * Stores a layer's points, converts between values and pixels through the bound axes, and numbers
 * its changes. Each operation that alters what is drawn takes a new revision, by which an owner
 * can tell that a stored picture is outdated. The dirty flag is separate: it asks the panel to
 * recalculate before drawing.
 */
#include "Charts/Engine/ChartSeries.h"

#include "Charts/Engine/AxisPanel.h"
#include "Charts/Engine/ChartAxis.h"

#include <algorithm>

namespace vorel {

namespace {

// Revisions are drawn from one counter, so that a new layer never repeats the revision of a deleted one.
quint64 nextRevision()
{
    static quint64 s_uLast = 0;
    // Incremented before it is returned, so 0 is never handed out.
    return ++s_uLast;
}

} // namespace

ChartSeries::ChartSeries()
    : m_uRevision(nextRevision())
{}

void ChartSeries::Clear()
{
    m_vecX.clear();
    m_vecY.clear();
    m_bDirty = true;
    Changed();
}

bool ChartSeries::IsMovingPart() const
{
    return false;
}

QRegion ChartSeries::Footprint(QPainter &, const ChartStyleOption &) const
{
    // An unbound layer has an empty region, which intersects nothing.
    return m_pPanel ? QRegion(m_pPanel->GetViewRect()) : QRegion();
}

quint64 ChartSeries::Revision() const
{
    return m_uRevision;
}

void ChartSeries::Changed()
{
    m_uRevision = nextRevision();
}

int ChartSeries::GetType() const
{
    // Subclasses that owners look up must return an id of their own.
    return -1;
}

bool ChartSeries::CoversViewOpaquely(const ChartStyleOption &) const
{
    // The cautious answer: a subclass returns true only if its drawing hides all beneath it.
    return false;
}

void ChartSeries::AddValue(double y)
{
    // The index serves as x, so values added to an empty layer lie at 0, 1, 2 and so on.
    AddPoint(m_vecX.size(), y);
}

// Grows both lists together, which keeps them equally long. Only the revision changes; marking the
// layer dirty is left to subclasses.
void ChartSeries::AddPoint(double x, double y)
{
    m_vecX.append(x);
    m_vecY.append(y);
    Changed();
}

void ChartSeries::SetXValue(int i, double x)
{
    if (i < 0 || i >= m_vecX.size())
        return;
    m_vecX[i] = x;
    Changed();
}

void ChartSeries::SetPoint(int i, double x, double y)
{
    // One check covers both lists, as they have the same length.
    if (i < 0 || i >= m_vecX.size())
        return;
    m_vecX[i] = x;
    m_vecY[i] = y;
    Changed();
}

int ChartSeries::PointCount() const
{
    return m_vecX.size();
}

double ChartSeries::MaxX() const
{
    // 0 can also be a real extreme, so PointCount() must tell an empty layer apart.
    return m_vecX.isEmpty() ? 0 : *std::max_element(m_vecX.cbegin(), m_vecX.cend());
}

double ChartSeries::MinX() const
{
    return m_vecX.isEmpty() ? 0 : *std::min_element(m_vecX.cbegin(), m_vecX.cend());
}

double ChartSeries::MaxY() const
{
    return m_vecY.isEmpty() ? 0 : *std::max_element(m_vecY.cbegin(), m_vecY.cend());
}

double ChartSeries::MinY() const
{
    return m_vecY.isEmpty() ? 0 : *std::min_element(m_vecY.cbegin(), m_vecY.cend());
}

int ChartSeries::XPixel(int i) const
{
    // An index outside the points reads as the value 0 and gives that value's pixel, not an error.
    return XToPixel(m_vecX.value(i));
}

int ChartSeries::YPixel(int i) const
{
    return YToPixel(m_vecY.value(i));
}

int ChartSeries::XToPixel(double x) const
{
    return m_pAxisX ? m_pAxisX->ValueToPixel(x) : 0;
}

int ChartSeries::YToPixel(double y) const
{
    return m_pAxisY ? m_pAxisY->ValueToPixel(y) : 0;
}

double ChartSeries::PixelToX(int p) const
{
    return m_pAxisX ? m_pAxisX->PixelToValue(p) : 0;
}

double ChartSeries::PixelToY(int p) const
{
    return m_pAxisY ? m_pAxisY->PixelToValue(p) : 0;
}

void ChartSeries::SetCompact(bool bCompact)
{
    m_bCompact = bCompact;
    // Renews the revision even if the value stays the same.
    Changed();
}

bool ChartSeries::IsCompact() const
{
    return m_bCompact;
}

void ChartSeries::SetStep(int iStep)
{
    m_iStep = iStep;
    Changed();
}

int ChartSeries::GetStep() const
{
    return m_iStep;
}

void ChartSeries::SetPanel(AxisPanel *pPanel)
{
    m_pPanel = pPanel;
    Changed();
}

void ChartSeries::SetAxes(ChartAxis *pAxisX, ChartAxis *pAxisY)
{
    m_pAxisX = pAxisX;
    m_pAxisY = pAxisY;
    Changed();
}

bool ChartSeries::IsDirty() const
{
    return m_bDirty;
}

// A snapshot: the pixels follow the axis as last laid out, so take it again after the axis moves
// or the plot is resized.
ChartSeries::AxisWindow ChartSeries::Window() const
{
    AxisWindow window;
    if (!m_pAxisX)
        return window;
    window.dMin = m_pAxisX->m_dMin;
    window.dMax = m_pAxisX->m_dMax;
    window.iMinPx = m_pAxisX->ValueToPixel(window.dMin);
    window.iMaxPx = m_pAxisX->ValueToPixel(window.dMax);
    return window;
}

} // namespace vorel
