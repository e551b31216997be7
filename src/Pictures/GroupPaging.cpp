#include "Pictures/GroupPaging.h"

#include "Pictures/PageGrid.h"

#include <algorithm>

namespace vorel::detail {

namespace {

// The gap between tiles that the group reckons with, and the one that a block's picture list pages with.
constexpr int kGroupGap = 3;
constexpr int kListGap = 5;
constexpr int kRowGap = 5;
constexpr int kTitleGap = 5;
constexpr int kContinuationTop = 8;

struct Rows
{
    int iRowHeight = 0;
    int iColumns = 0;

    /// Takes rows while they fit, each holding up to a row's worth of the pictures left; returns how many.
    /// With `bAtLeastOne` a row is taken even when it does not fit, so that a page always moves on.
    int take(int &iLeft, int &iRemaining, bool bAtLeastOne) const
    {
        int iRows = 0;
        while (iLeft > 0 && (iRemaining >= iRowHeight || (bAtLeastOne && iRows == 0))) {
            ++iRows;
            iRemaining -= iRowHeight;
            iLeft = std::max(0, iLeft - iColumns);
        }
        return iRows;
    }
};

} // namespace

GroupPagingResult pageGroups(const GroupPagingInput &input)
{
    GroupPagingResult result;
    const int iWidth = input.iBoxWidth - 8;
    const int iHeight = input.iBoxHeight - 16;
    if (iWidth < input.iMargin + kGroupGap + input.iCellWidth || iHeight < input.iCellHeight)
        return result;
    // The check above is the group's own minimum: a tile and one gap past the margin. Every block's list must
    // also show all of its pictures on its first page, so the group never counts more columns than that list,
    // which is as wide as the box less the margin and pages by its own rule.
    const int iGroupStep = input.iCellWidth + kGroupGap;
    if (iGroupStep < 1)
        return result;
    const Rows rows{input.iCellHeight + kRowGap,
                    std::min((iWidth - input.iMargin) / iGroupStep,
                             gridColumns(input.iBoxWidth - input.iMargin, input.iCellWidth, kListGap))};
    if (rows.iColumns < 1 || rows.iRowHeight < 1)
        return result;

    const int iX = input.iMargin - 3;
    int iPage = 1;
    int iRemaining = iHeight;
    for (uint uLsh : input.groupLshs) {
        tagGroupPicInfo block;
        block.uGroupLsh = uLsh;
        if (input.uCurGroup != 0 && uLsh != input.uCurGroup) {
            block.iPage = 0;
            result.blocks.append(block);
            continue;
        }
        if (iRemaining < rows.iRowHeight + input.iTitleHeight) {
            ++iPage;
            iRemaining = iHeight;
        }
        iRemaining -= input.iTitleHeight + kTitleGap;
        block.iPage = iPage;
        block.iX = iX;
        block.iY = iHeight - iRemaining + 5;
        if (input.folded.contains(uLsh)) {
            result.blocks.append(block);
            continue;
        }

        const QStringList paths = input.groupPics.value(uLsh);
        int iLeft = paths.size();
        const int iRows = rows.take(iLeft, iRemaining, false);
        const bool bFits = iLeft == 0;
        block.iHeight = rows.iRowHeight * iRows + (bFits ? kRowGap : iRemaining);
        int iPlaced = paths.size() - iLeft;
        block.picPaths = paths.mid(0, iPlaced);
        result.blocks.append(block);

        while (iLeft > 0) {
            tagGroupPicInfo next;
            next.bShowTitle = false;
            next.uGroupLsh = uLsh;
            next.iPage = ++iPage;
            next.iX = iX;
            next.iY = kContinuationTop;
            iRemaining = iHeight - kContinuationTop;
            const int iNextRows = rows.take(iLeft, iRemaining, true);
            next.iHeight = rows.iRowHeight * iNextRows + kRowGap;
            const int iNowPlaced = paths.size() - iLeft;
            next.picPaths = paths.mid(iPlaced, iNowPlaced - iPlaced);
            iPlaced = iNowPlaced;
            result.blocks.append(next);
        }
    }
    result.bPaged = true;
    result.iPageCount = iPage;
    return result;
}

} // namespace vorel::detail
