/*
 * Looks for keywords in a cell's display text and turns a hit into a foreground colour.
 */
#include "ItemViews/Core/KeywordHighlight.h"

#include <vorel/ItemViews/ItemDataRole.h>

#include <QAbstractItemModel>
#include <QStringList>

namespace vorel::detail {

bool containsKeyword(const QString &strText, const QStringList &listKeywords)
{
    for (const QString &strKeyword : listKeywords) {
        // contains() treats a null string like an empty one, so without the isNull() test a null
        // keyword would match every text.
        if (!strKeyword.isNull() && strText.contains(strKeyword, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QVariant keywordHighlight(const QAbstractItemModel &model, const QModelIndex &index, int iRole)
{
    // This test also ends the recursion when a model's data() calls this function, since the text
    // is read below through data() with another role.
    if (iRole != Qt::ForegroundRole)
        return {};
    // Read every time: headerData is virtual and the search box rewrites it on each keystroke.
    const QVariant keywords = model.headerData(0, Qt::Horizontal, HighlightKeywordsRole);
    if (!keywords.isValid())
        return {};
    if (!containsKeyword(model.data(index, Qt::DisplayRole).toString(), keywords.toStringList()))
        return {};
    return highlightColour();
}

} // namespace vorel::detail
