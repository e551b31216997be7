#pragma once

#include "Charts/Engine/ChartSeries.h"

namespace vorel {

/// The play lines: each point is a 48-pixel vertical line at x (a time-axis value) from y (a value of the
/// vertical axis) down, in the option's mid-line colour. A line outside the window is not drawn, which is
/// how owners hide one (HidePoint sets its x to -1).
class LineSeries : public ChartSeries
{
public:
    LineSeries() = default;

    /// Hides line i; an index outside the points hides them all.
    void HidePoint(int i);

    void Recalculate() override;
    void Draw(QPainter *pPainter, ChartStyleOption *pOption) override;
    int GetType() const override;
    bool IsMovingPart() const override;
    QRegion Footprint(QPainter &painter, const ChartStyleOption &option) const override;
};

} // namespace vorel
