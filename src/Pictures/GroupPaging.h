#pragma once

#include <vorel/Pictures/PictureGroup.h>

namespace vorel::detail {

/// The sizes and groups that one paging of a picture group works on. The box is the group box as it stands;
/// cells are tiles (pictures plus 2 pixels).
struct GroupPagingInput
{
    int iBoxWidth = 0;
    int iBoxHeight = 0;
    int iCellWidth = 0;
    int iCellHeight = 0;
    int iTitleHeight = 0;
    int iMargin = 8;
    /// 0: every group is placed.
    uint uCurGroup = 0;
    QList<uint> groupLshs;
    QMap<uint, QStringList> groupPics;
    QList<uint> folded;
};

struct GroupPagingResult
{
    /// False when the box cannot hold one tile; the rest is then empty.
    bool bPaged = false;
    int iPageCount = 0;
    QList<tagGroupPicInfo> blocks;
};

/// Cuts the groups into blocks, page by page.
GroupPagingResult pageGroups(const GroupPagingInput &input);

} // namespace vorel::detail
