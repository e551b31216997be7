#include "ItemViews/Core/KeywordHighlight.h"
#include "ItemViews/Core/Redirection.h"

#include <vorel/ItemViews/StandardItem.h>
#include <vorel/ItemViews/StandardItemModel.h>

namespace vorel {

StandardItemModel::StandardItemModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setItemPrototype(new StandardItem);
}

QVariant StandardItemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // The highlight wins over any foreground, redirected or the item's own.
    QVariant highlight = detail::keywordHighlight(*this, index, role);
    if (highlight.isValid())
        return highlight;
    const detail::DataPlace place = detail::redirectedPlace(*this, *this, index, role);
    return QStandardItemModel::data(place.index, place.iRole);
}

bool StandardItemModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const bool bWritten = QStandardItemModel::setData(index, value, role);
    if (!value.isValid())
        emit SignalRemoveKeyRole(index, role);
    return bWritten;
}

void StandardItemModel::OnRemoveAllRows()
{
    removeRows(0, rowCount(QModelIndex()), QModelIndex());
}

} // namespace vorel
