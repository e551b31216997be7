#pragma once

#include "Charts/Engine/ChartSeries.h"

namespace vorel {

/// The groove of the single time line: the option's groove pixmap stretched as a nine-patch over the
/// window, m_iGrooveHeight pixels high, from the pixel row given by the first point's y value.
///
/// Keeps the base type id (-1). Draws nothing without a groove pixmap.
class GrooveSeries : public ChartSeries
{
public:
    GrooveSeries() = default;

    void Recalculate() override;
    void Draw(QPainter *pPainter, ChartStyleOption *pOption) override;

    int m_iGrooveHeight = 11;
};

} // namespace vorel
