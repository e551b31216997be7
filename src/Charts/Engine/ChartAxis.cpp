#include "Charts/Engine/ChartAxis.h"

#include "Charts/Engine/AxisPanel.h"

#include <cmath>

namespace vorel {

namespace {

// Far beyond any screen, yet far from int overflow once the start pixel is added.
constexpr double kPixelLimit = 1 << 29;

// Half up, as qRound does for doubles, on a value already clamped to a safe range.
int roundHalfUp(double d)
{
    if (std::isnan(d))
        return 0;
    d = std::fmax(-kPixelLimit, std::fmin(kPixelLimit, d));
    if (d >= 0)
        return static_cast<int>(d + 0.5);
    const int k = static_cast<int>(d - 1);
    return k + static_cast<int>(d - k + 0.5);
}

} // namespace

int ChartAxis::ValueToPixel(double v) const
{
    if (m_bReversed)
        return roundHalfUp((m_dMax - v) * m_dScale);
    return m_iStart + roundHalfUp((v - m_dMin) * m_dScale);
}

double ChartAxis::PixelToValue(int p) const
{
    const double d = double(p - m_iStart) * m_dRange / m_iLength;
    return m_bHorizontal ? m_dMin + d : m_dMax - d;
}

void ChartAxis::UpdateFromPanel()
{
    if (m_pPanel) {
        const QRect rcPlot = m_pPanel->GetPlotRect();
        m_iStart = m_bHorizontal ? rcPlot.left() : rcPlot.top();
        m_iEnd = m_iStart + (m_bHorizontal ? rcPlot.width() : rcPlot.height());
    }
    UpdateLength();
}

void ChartAxis::UpdateLength()
{
    m_iLength = m_iEnd - m_iStart;
    UpdateScale();
}

void ChartAxis::UpdateScale()
{
    m_dRange = m_dMax - m_dMin;
    if (!m_bAutoScale)
        m_dScale = 1;
    else
        m_dScale = m_dRange == 0 ? 0 : m_iLength / m_dRange;
}

void ChartAxis::GetRange(double &dMin, double &dMax) const
{
    dMin = m_dMin;
    dMax = m_dMax;
}

void ChartAxis::SetRange(double dMin, double dMax)
{
    m_dMin = dMin;
    m_dMax = dMax;
}

void ChartAxis::SetHorizontal(bool bHorizontal)
{
    m_bHorizontal = bHorizontal;
}

void ChartAxis::SetReversed(bool bReversed)
{
    m_bReversed = bReversed;
}

void ChartAxis::SetPanel(AxisPanel *pPanel)
{
    m_pPanel = pPanel;
}

AxisPanel *ChartAxis::GetPanel() const
{
    return m_pPanel;
}

} // namespace vorel
