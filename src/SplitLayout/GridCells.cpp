/*
 * Turns rows, columns and spans into pixel rectangles, splits a merged window into its cells and
 * orders windows. cellsOf uses cell, which uses cellRect, so the border is added in one place.
 */
#include "SplitLayout/GridCells.h"

namespace vorel::detail {

QRect CellGrid::cellRect(int iRow, int iColumn, int iRowSpan, int iColumnSpan) const
{
    // With cells 40 wide and 30 high, cell (1, 2) starts at x 81, y 31.
    return QRect(iColumn * iCellWidth + 1, iRow * iCellHeight + 1, iColumnSpan * iCellWidth, iRowSpan * iCellHeight);
}

RectData CellGrid::cell(int iRow, int iColumn) const
{
    return RectData{cellRect(iRow, iColumn), false, iRow, iColumn, 1, 1};
}

QVector<RectData> CellGrid::cellsOf(const RectData &window) const
{
    QVector<RectData> cells;
    if (window.rowSpan < 1 || window.columnSpan < 1)
        return cells;
    cells.reserve(window.rowSpan * window.columnSpan);
    for (int r = window.row; r < window.row + window.rowSpan; ++r) {
        for (int c = window.column; c < window.column + window.columnSpan; ++c)
            cells.append(cell(r, c));
    }
    return cells;
}

bool RectDataLessByRowColumn(const RectData &a, const RectData &b)
{
    return a.row * 100 + a.column < b.row * 100 + b.column;
}

} // namespace vorel::detail
