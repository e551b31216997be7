#pragma once

#include <QColor>
#include <QVariant>

class QAbstractItemModel;
class QModelIndex;
class QStringList;

namespace vorel::detail {

/// The colour of cells whose text holds a search keyword.
inline QColor highlightColour()
{
    return QColor(220, 82, 82);
}

/// True when the text contains one of the keywords, ignoring case. Null keywords are skipped; an empty one
/// matches every text.
bool containsKeyword(const QString &strText, const QStringList &listKeywords);

/// The highlight answer of a model for data(index, iRole): the highlight colour when iRole is
/// Qt::ForegroundRole, the model's horizontal header data of section 0 holds keywords
/// (HighlightKeywordsRole) and the index's display text, read through the model, contains one. Otherwise an
/// invalid QVariant, so that the caller goes on with its own answer. Other roles return at once.
QVariant keywordHighlight(const QAbstractItemModel &model, const QModelIndex &index, int iRole);

} // namespace vorel::detail
