/*
 * Finds the next node without a stack: the first child that can be indexed, else the next such
 * sibling of the node or of its nearest ancestor that has one.
 */
#include "ItemViews/Core/ColumnWalk.h"

namespace vorel::detail {

namespace {

// The first child of `parent` from `iRow` on that can be indexed.
QModelIndex firstChildFrom(const QAbstractItemModel &model, const QModelIndex &parent, int iRow)
{
    for (; iRow < model.rowCount(parent); ++iRow) {
        const QModelIndex child = childAt(model, parent, iRow);
        if (child.isValid())
            return child;
    }
    return {};
}

} // namespace

QModelIndex nextInPreOrder(const QAbstractItemModel &model, const QModelIndex &currentCell, const QModelIndex &root)
{
    // Children hang under column 0 only.
    const QModelIndex current = currentCell.isValid() ? currentCell.siblingAtColumn(0) : currentCell;
    const QModelIndex firstChild = firstChildFrom(model, current, 0);
    if (firstChild.isValid())
        return firstChild;
    // The climb ends at root before root's own siblings are looked at, which keeps the search
    // inside the subtree. With an invalid root it ends above the top level.
    for (QModelIndex node = current; node.isValid() && node != root; node = node.parent()) {
        const QModelIndex sibling = firstChildFrom(model, node.parent(), node.row() + 1);
        if (sibling.isValid())
            return sibling;
    }
    return {};
}

} // namespace vorel::detail
