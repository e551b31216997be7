#include "ItemViews/Models/RowPattern.h"

#include <QAbstractItemModel>
#include <QRegExp>

namespace vorel::detail {

namespace {

RowMatch matchCell(const QModelIndex &cell, int iRole, const QRegExp &rxPattern)
{
    const QVariant value = cell.data(iRole);
    if (!value.isValid())
        return RowMatch::NoData;
    return value.toString().contains(rxPattern) ? RowMatch::Match : RowMatch::NoMatch;
}

RowMatch matchAnyColumn(const QAbstractItemModel &model, int iRow, const QModelIndex &parent, int iRole,
                        const QRegExp &rxPattern)
{
    bool bData = false;
    bool bMatch = false;
    const int iColumns = model.columnCount(parent);
    for (int iColumn = 0; iColumn < iColumns && !(bData && bMatch); ++iColumn) {
        const QVariant value = model.index(iRow, iColumn, parent).data(iRole);
        bData = bData || value.isValid();
        bMatch = bMatch || value.toString().contains(rxPattern);
    }
    if (!bData)
        return RowMatch::NoData;
    return bMatch ? RowMatch::Match : RowMatch::NoMatch;
}

} // namespace

RowMatch matchRow(const QAbstractItemModel &model, int iRow, const QModelIndex &parent, int iColumn, int iRole,
                  const QRegExp &rxPattern)
{
    if (iColumn == -1)
        return matchAnyColumn(model, iRow, parent, iRole, rxPattern);
    return matchCell(model.index(iRow, iColumn, parent), iRole, rxPattern);
}

} // namespace vorel::detail
