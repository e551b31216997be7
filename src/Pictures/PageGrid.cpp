/*
 * Computes how many tiles fit a box and how many rows or pages a count needs.
 */
#include "Pictures/PageGrid.h"

namespace vorel::detail {

int gridColumns(int iWidth, int iTileWidth, int iGap)
{
    const int iStep = iTileWidth + iGap;
    if (iStep < 1 || iWidth < iTileWidth + 2 * iGap)
        return 0;
    // Width 100, tile 30, gap 5: 100 / 35 gives 2.
    return iWidth / iStep;
}

int gridRows(int iHeight, int iTileHeight, int iGap)
{
    const int iStep = iTileHeight + iGap;
    if (iStep < 1 || iHeight < iStep)
        return 0;
    return iHeight / iStep;
}

int unitsFor(int iCount, int iPerUnit)
{
    if (iCount < 1 || iPerUnit < 1)
        return 0;
    // Rounds up: 7 items, 3 per unit, give 9 / 3 = 3.
    return (iCount + iPerUnit - 1) / iPerUnit;
}

} // namespace vorel::detail
