#pragma once

#include <vorel/SplitLayout/ConfigurableLayoutWidget.h>

#include <QRect>
#include <QVector>

namespace vorel::detail {

/// The cell sizes of the editor's grid and the pixel rectangles they give. A one-pixel border runs round the
/// grid, so cell (r, c) starts at (c * width + 1, r * height + 1).
struct CellGrid
{
    int iCellWidth = 0;
    int iCellHeight = 0;

    /// The rectangle of a window whose top-left cell is (iRow, iColumn) and that spans the given cells.
    QRect cellRect(int iRow, int iColumn, int iRowSpan = 1, int iColumnSpan = 1) const;
    /// The single cell (iRow, iColumn) as an unmerged window.
    RectData cell(int iRow, int iColumn) const;
    /// The window's single cells, row by row. A window with a span below 1 has none.
    QVector<RectData> cellsOf(const RectData &window) const;
};

/// Orders windows by row * 100 + column.
bool RectDataLessByRowColumn(const RectData &a, const RectData &b);

} // namespace vorel::detail
