/*
 * Derives an axis's pixel span and scale from its panel, in the order start and end, length,
 * range, scale.
 */
#include "Charts/Engine/ChartAxis.h"

#include "Charts/Engine/AxisPanel.h"

namespace vorel {

// Inverts ValueToPixel() for a plain horizontal or a reversed vertical axis. On a vertical axis
// 200 pixels long from 0 to 100, pixel 50 gives 100 - 25 = 75.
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
        // Uses the width, as QRect::right() lies one pixel short of this end.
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
