#pragma once

#include <QStringList>

namespace vorel::detail {

/// The nine cells of the windowed pager for `uiCount` pages around page `uiPage`, and which of them is
/// current. Up to nine pages every number has its cell (only the first `uiCount` are shown); beyond that the
/// first and the last page keep theirs and "..." stands for the hidden ranges.
struct PagerCells
{
    QStringList texts;
    int iCurrent = 0;
};

PagerCells pagerCells(unsigned uiCount, unsigned uiPage);

/// The text of a cell that stands for hidden pages.
QString ellipsisText();

/// The tag that a paged view writes into the rows of page `uiPage` (counted from 1): "Page001", ..., "Page1000".
QString pageTagText(unsigned uiPage);

} // namespace vorel::detail
