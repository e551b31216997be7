#include <vorel/Common/ModelHelpers.h>

#include <QStandardItemModel>

#include <vector>

namespace vorel {
namespace {

constexpr unsigned int kAppend = unsigned(-1);

bool isCounted(const QAbstractItemModel *pModel, const QModelIndex &index, int iRole, const QVariant &value)
{
    if (iRole == -1)
        return !value.isValid();
    const QVariant data = pModel->data(index, iRole);
    return data.isValid() && data == value;
}

// The item at the index, never made up: QStandardItemModel::itemFromIndex() would create one for an empty cell.
QStandardItem *existingItem(const QStandardItemModel *pModel, const QModelIndex &index)
{
    if (!index.isValid() || index.model() != pModel)
        return nullptr;
    QStandardItem *pParent =
        index.parent().isValid() ? existingItem(pModel, index.parent()) : pModel->invisibleRootItem();
    return pParent ? pParent->child(index.row(), index.column()) : nullptr;
}

// One source row, cloned before anything is inserted: a copy into the source's own subtree then sees the tree
// as it was.
struct ClonedRow
{
    QList<QStandardItem *> items; // Null where the source cell had no item.
    std::vector<ClonedRow> children;
};

std::vector<ClonedRow> cloneRows(const QStandardItem *pParent)
{
    std::vector<ClonedRow> rows(pParent ? pParent->rowCount() : 0);
    for (int iRow = 0; iRow < int(rows.size()); ++iRow) {
        ClonedRow &row = rows[iRow];
        for (int iColumn = 0; iColumn < pParent->columnCount(); ++iColumn) {
            const QStandardItem *pItem = pParent->child(iRow, iColumn);
            row.items << (pItem ? pItem->clone() : nullptr);
        }
        row.children = cloneRows(pParent->child(iRow, 0));
    }
    return rows;
}

void insertRows(QStandardItem *pParent, std::vector<ClonedRow> &rows, unsigned int uRow)
{
    for (ClonedRow &row : rows) {
        int iAt = pParent->rowCount();
        if (uRow != kAppend)
            iAt = int(std::min<unsigned int>(uRow++, unsigned(iAt)));
        QStandardItem *pFirst = row.items.value(0);
        pParent->insertRow(iAt, row.items);
        if (pFirst)
            insertRows(pFirst, row.children, kAppend);
    }
}

} // namespace

bool SortIndexByRow(const QModelIndex &a, const QModelIndex &b)
{
    return a.row() < b.row();
}

int GetCheckCount(QAbstractItemModel *pModel, const QModelIndex &parent, int iRole, const QVariant &value)
{
    if (!pModel)
        return 0;
    int iCount = 0;
    const int iRows = pModel->rowCount(parent);
    for (int iRow = 0; iRow < iRows; ++iRow) {
        const QModelIndex index = pModel->index(iRow, 0, parent);
        if (!pModel->data(index, Qt::CheckStateRole).toBool())
            continue;
        if (isCounted(pModel, index, iRole, value))
            ++iCount;
        if (pModel->hasChildren(index))
            iCount += GetCheckCount(pModel, index, iRole, value);
    }
    return iCount;
}

void CopyModelData(QStandardItemModel *pSource, const QModelIndex &sourceParent, QStandardItemModel *pTarget,
                   const QModelIndex &targetParent, unsigned int uRow)
{
    if (!pSource || !pTarget)
        return;
    const QStandardItem *pSourceParent =
        sourceParent.isValid() ? existingItem(pSource, sourceParent) : pSource->invisibleRootItem();
    std::vector<ClonedRow> rows = cloneRows(pSourceParent);

    QStandardItem *pTargetParent = existingItem(pTarget, targetParent);
    if (!pTargetParent)
        pTargetParent = pTarget->invisibleRootItem();
    insertRows(pTargetParent, rows, uRow);
}

} // namespace vorel
