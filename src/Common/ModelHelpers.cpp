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

// The source rows in pre-order, cloned before anything is inserted: a copy into the source's own subtree then
// sees the tree as it was. A large tree's clones are kept in two arrays rather than a structure a row.
struct ClonedTree
{
    struct Row
    {
        int iCells;    // this row's entries in cells
        int iChildren; // rows directly below it, which follow it in rows
    };

    std::vector<Row> rows;
    std::vector<QStandardItem *> cells; // Null where the source cell had no item.
};

// Clones the rows below pParent and returns how many there are.
int cloneRows(const QStandardItem *pParent, ClonedTree &tree)
{
    const int iRows = pParent ? pParent->rowCount() : 0;
    for (int iRow = 0; iRow < iRows; ++iRow) {
        const int iColumns = pParent->columnCount();
        for (int iColumn = 0; iColumn < iColumns; ++iColumn) {
            const QStandardItem *pItem = pParent->child(iRow, iColumn);
            tree.cells.push_back(pItem ? pItem->clone() : nullptr);
        }
        const size_t uAt = tree.rows.size();
        tree.rows.push_back({iColumns, 0});
        tree.rows[uAt].iChildren = cloneRows(pParent->child(iRow, 0), tree);
    }
    return iRows;
}

// Inserts iCount rows of the tree from its next row on, with their subtrees.
void insertRows(QStandardItem *pParent, int iCount, const ClonedTree &tree, size_t &uNextRow, size_t &uNextCell,
                unsigned int uRow)
{
    for (int i = 0; i < iCount; ++i) {
        const ClonedTree::Row &row = tree.rows[uNextRow++];
        QList<QStandardItem *> items;
        items.reserve(row.iCells);
        for (int iCell = 0; iCell < row.iCells; ++iCell)
            items << tree.cells[uNextCell++];
        int iAt = pParent->rowCount();
        if (uRow != kAppend)
            iAt = int(std::min<unsigned int>(uRow++, unsigned(iAt)));
        QStandardItem *pFirst = items.value(0);
        pParent->insertRow(iAt, items);
        if (pFirst)
            insertRows(pFirst, row.iChildren, tree, uNextRow, uNextCell, kAppend);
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
    ClonedTree tree;
    const int iRows = cloneRows(pSourceParent, tree);

    QStandardItem *pTargetParent = existingItem(pTarget, targetParent);
    if (!pTargetParent)
        pTargetParent = pTarget->invisibleRootItem();
    size_t uNextRow = 0;
    size_t uNextCell = 0;
    insertRows(pTargetParent, iRows, tree, uNextRow, uNextCell, uRow);
}

} // namespace vorel
