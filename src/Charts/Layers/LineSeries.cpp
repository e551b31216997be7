/*
 * Draws short vertical lines at the points that fall inside the time window, and reports the
 * strips they touch. Footprint() and Draw() apply the same window test and pixel mapping; change
 * them together, or a moved line may be repainted in the wrong place. Both read m_vecX and m_vecY
 * by one index, so each x needs its y.
 */
#include "Charts/Layers/LineSeries.h"

#include "Charts/Engine/ChartStyleOption.h"
#include "Charts/Layers/LayerPainting.h"

#include <QPainter>
#include <QPainterPath>

namespace vorel {

namespace {

constexpr int kLineLength = 48;

} // namespace

void LineSeries::HidePoint(int i)
{
    if (i >= 0 && i < m_vecX.size()) {
        m_vecX[i] = -1;
        return;
    }
    m_vecX.fill(-1);
}

bool LineSeries::IsMovingPart() const
{
    return true;
}

// A 2-pixel pen with square caps reaches a pixel beyond the line on every side; one more is kept in hand.
QRegion LineSeries::Footprint(QPainter &, const ChartStyleOption &) const
{
    const AxisWindow window = Window();
    QRegion region;
    for (int i = 0; i < m_vecX.size(); ++i) {
        // A line at pixel (100, 40) ends at y 88; its strip spans columns 98 to 102 and rows 38 to
        // 90, which leaves room for the pen and caps.
        if (window.Contains(m_vecX.at(i)))
            region += QRect(XToPixel(m_vecX.at(i)) - 2, YToPixel(m_vecY.at(i)) - 2, 5, kLineLength + 5);
    }
    return region;
}

void LineSeries::Recalculate() {}

int LineSeries::GetType() const
{
    return 5;
}

void LineSeries::Draw(QPainter *pPainter, ChartStyleOption *pOption)
{
    const AxisWindow window = Window();
    QPainterPath path;
    for (int i = 0; i < m_vecX.size(); ++i) {
        if (!window.Contains(m_vecX.at(i)))
            continue;
        const QPointF ptTop(XToPixel(m_vecX.at(i)), YToPixel(m_vecY.at(i)));
        const QPointF ptBottom = ptTop + QPointF(0, kLineLength);
        path.moveTo(ptTop);
        path.lineTo(ptBottom);
        path.moveTo(ptBottom);
    }
    // The lines are gathered first and stroked in one call with one pen.
    pPainter->setPen(detail::LayerPen(pOption->m_colorMidLine, 2));
    pPainter->drawPath(path);
}

} // namespace vorel
