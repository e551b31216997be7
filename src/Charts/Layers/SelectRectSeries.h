#pragma once

#include "Charts/Engine/ChartSeries.h"

#include <vorel/Charts/TimeSliderData.h>

#include <QList>
#include <QPoint>
#include <QVector>

namespace vorel {

/// The selected row's frame and the marquee ranges of one row of the multi-channel time line.
///
/// Its points are the row boundaries: y value i (a value of the vertical axis) is the top of row i, so
/// n + 1 points describe n rows; x values are unused. The selected row gets a one-pixel frame 25 pixels high
/// across the whole view in the option's select-grid-line colour. The marquee row's ranges are filled in
/// the option's select-rect colour and opacity, only while the option's open-select-rect flag is set, and
/// only across their visible part.
class SelectRectSeries : public ChartSeries
{
public:
    SelectRectSeries() = default;

    void SetSelectedRow(int iRow);
    int GetSelectedRow() const;
    int GetMarqueeRow() const;
    /// Selects the row whose boundaries hold pt.y (edges included); a y outside every row changes nothing.
    void SelectRowAt(const QPoint &pt);
    /// The row whose boundaries hold pt.y, or -1.
    int RowAt(const QPoint &pt) const;

    /// Makes row the marquee row and appends the range [min(a, b), max(a, b)], in axis seconds.
    void AddSelectedRange(int iRow, double a, double b);
    /// The marquee row (-1 as 0xFFFFFFFF when there is none) and its ranges in the order added.
    void GetSelectedRanges(uint &uRow, QList<struTimeSliderData::SelectedData> &listOut) const;
    /// Clear() when row is the marquee row; otherwise nothing.
    void ClearRangesOfRow(int iRow);
    /// Drops the marquee row and its ranges; the points, the selected row and the dirty flag stay.
    void Clear() override;

    void Recalculate() override;
    void Draw(QPainter *pPainter, ChartStyleOption *pOption) override;
    int GetType() const override;
    bool IsMovingPart() const override;
    QRegion Footprint(QPainter &painter, const ChartStyleOption &option) const override;

private:
    QRect marqueeRect(const struTimeSliderData::SelectedData &range, const AxisWindow &window, int y) const;

    int m_iSelectedRow = -1;
    int m_iMarqueeRow = -1;
    QVector<struTimeSliderData::SelectedData> m_vecSelected;
};

} // namespace vorel
