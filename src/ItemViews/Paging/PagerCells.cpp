/*
 * Works out the texts of a windowed pager's cells and the index of the current one from the page
 * count and page alone, keeping no state. Pages count from 1, cell indices from 0.
 */
#include "ItemViews/Paging/PagerCells.h"

namespace vorel::detail {

namespace {

constexpr unsigned kCells = 9;
// Pages around the current one while both ellipses show: two on either side.
constexpr unsigned kReach = 2;

QStringList numbers(unsigned uiFirst, unsigned uiLast)
{
    QStringList texts;
    for (unsigned ui = uiFirst; ui <= uiLast; ++ui)
        texts << QString::number(ui);
    return texts;
}

} // namespace

QString ellipsisText()
{
    return QStringLiteral("...");
}

PagerCells pagerCells(unsigned uiCount, unsigned uiPage)
{
    const int iPage = int(uiPage);
    if (uiCount <= kCells)
        return {numbers(1, kCells), iPage - 1};

    const QString count = QString::number(uiCount);
    if (uiPage <= 5)
        return {numbers(1, 7) << ellipsisText() << count, iPage - 1};
    if (uiPage < uiCount - 4)
        return {QStringList{"1", ellipsisText()} << numbers(uiPage - kReach, uiPage + kReach) << ellipsisText()
                                                 << count,
                4};
    // With 20 pages and page 18 the cells read 1, ..., 14 to 20, and the index is 18 - 20 + 8 = 6,
    // the cell of 18.
    return {QStringList{"1", ellipsisText()} << numbers(uiCount - 6, uiCount), iPage - int(uiCount) + 8};
}

QString pageTagText(unsigned uiPage)
{
    return QStringLiteral("Page%1").arg(uiPage, 3, 10, QLatin1Char('0'));
}

} // namespace vorel::detail
