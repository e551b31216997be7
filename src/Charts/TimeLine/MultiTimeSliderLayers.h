#pragma once

#include "Charts/Engine/AxisPanel.h"
#include "Charts/Layers/LineSeries.h"
#include "Charts/Layers/SelectRectSeries.h"
#include "Charts/Layers/TimeRectSeries.h"

namespace vorel {
namespace detail {

// The type ids by which the multi-channel time line finds its layers in the panel.
constexpr int kBackgroundType = 0;
constexpr int kAxisType = 1;
constexpr int kMouseTextType = 2;
constexpr int kPlayLineType = 5;
constexpr int kSelectionType = 6;
constexpr int kBandType = 7;

/// A row's segment layer: its tops and bottoms are content rows, so it scrolls with the rows.
inline TimeRectSeries *NewRowLayer()
{
    auto *pRow = new TimeRectSeries;
    pRow->m_bValueMapped = true;
    return pRow;
}

inline SelectRectSeries *Selection(const AxisPanel &panel)
{
    return static_cast<SelectRectSeries *>(panel.FindSeries(kSelectionType));
}

inline LineSeries *PlayLines(const AxisPanel &panel)
{
    return static_cast<LineSeries *>(panel.FindSeries(kPlayLineType));
}

} // namespace detail
} // namespace vorel
