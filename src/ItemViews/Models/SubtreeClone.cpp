#include "ItemViews/Models/SubtreeClone.h"

#include <vorel/ItemViews/StandardItem.h>

namespace vorel::detail {

QStandardItem *cloneSubtree(const QStandardItem *pSource)
{
    if (!pSource)
        return new StandardItem;
    QStandardItem *pCopy = pSource->clone();
    if (pSource->hasChildren()) {
        for (int iRow = 0; iRow < pSource->rowCount(); ++iRow)
            pCopy->appendRow(cloneRow(*pSource, iRow, pSource->columnCount()));
    }
    return pCopy;
}

QList<QStandardItem *> cloneRow(const QStandardItem &parent, int iRow, int iColumns)
{
    QList<QStandardItem *> row;
    row.reserve(iColumns);
    for (int iColumn = 0; iColumn < iColumns; ++iColumn)
        row << cloneSubtree(parent.child(iRow, iColumn));
    return row;
}

} // namespace vorel::detail
