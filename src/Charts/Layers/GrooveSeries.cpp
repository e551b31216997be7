#include "Charts/Layers/GrooveSeries.h"

#include "Charts/Engine/ChartStyleOption.h"

#include <QPainter>
#include <qdrawutil.h>

#include <cmath>

namespace vorel {

void GrooveSeries::Recalculate() {}

void GrooveSeries::Draw(QPainter *pPainter, ChartStyleOption *pOption)
{
    const QPixmap &pixGroove = pOption->m_pixGroove;
    if (m_vecY.isEmpty() || pixGroove.isNull() || !pPainter->paintEngine())
        return;

    // The top is a pixel row, not a mapped value; keep a wild one from overflowing the cast.
    const double dTop = m_vecY.first();
    const int iTop = std::isfinite(dTop) ? int(qBound(-1e6, dTop, 1e6)) : 0;
    const AxisWindow window = Window();
    const QRect rcTarget(QPoint(window.iMinPx, iTop), QPoint(window.iMaxPx, iTop + m_iGrooveHeight - 1));
    const QMargins margins(2, 3, 2, 3);
    qDrawBorderPixmap(pPainter, rcTarget, margins, pixGroove, pixGroove.rect(), margins,
                      QTileRules(Qt::StretchTile, Qt::StretchTile));
}

} // namespace vorel
