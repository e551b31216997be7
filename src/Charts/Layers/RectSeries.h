#pragma once

#include "Charts/Engine/ChartSeries.h"

#include <QBrush>

namespace vorel {

/// The top band of the multi-channel time line: the full view width, m_iBandHeight pixels from the top,
/// in the option's top-background colour.
class RectSeries : public ChartSeries
{
public:
    RectSeries() = default;

    void SetBandHeight(int iHeight);

    void Recalculate() override;
    void Draw(QPainter *pPainter, ChartStyleOption *pOption) override;
    int GetType() const override;
    QRegion Footprint(QPainter &painter, const ChartStyleOption &option) const override;

    QBrush m_brush; ///< kept for owners; the band is painted in the option's colour
    int m_iBandHeight = 28;
};

} // namespace vorel
