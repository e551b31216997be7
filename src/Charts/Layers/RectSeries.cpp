/*
 * Fills a band across the top of the view and reports the same area as its footprint.
 */
#include "Charts/Layers/RectSeries.h"

#include "Charts/Engine/AxisPanel.h"
#include "Charts/Engine/ChartStyleOption.h"

#include <QPainter>

namespace vorel {

void RectSeries::SetBandHeight(int iHeight)
{
    m_iBandHeight = iHeight;
    Changed();
}

QRegion RectSeries::Footprint(QPainter &, const ChartStyleOption &) const
{
    // This constructor takes a size, while Draw() gives inclusive corners, hence its -1: a height
    // of 28 means rows 0 to 27 in both.
    return m_pPanel ? QRegion(0, 0, m_pPanel->GetViewRect().width(), m_iBandHeight) : QRegion();
}

void RectSeries::Recalculate() {}

int RectSeries::GetType() const
{
    return 7;
}

void RectSeries::Draw(QPainter *pPainter, ChartStyleOption *pOption)
{
    if (!m_pPanel)
        return;
    const int iViewWidth = m_pPanel->GetViewRect().width();
    pPainter->fillRect(QRect(QPoint(0, 0), QPoint(iViewWidth - 1, m_iBandHeight - 1)), pOption->m_colorTopBackground);
}

} // namespace vorel
