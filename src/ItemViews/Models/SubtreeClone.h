#pragma once

#include <QList>

class QStandardItem;

namespace vorel::detail {

/// Clones an item with its whole subtree, the clones of its children in every column below the clone. A missing
/// item gives a new empty StandardItem.
QStandardItem *cloneSubtree(const QStandardItem *pSource);

/// Clones row `iRow` of the children of `parent` with its whole subtree, ready to be inserted elsewhere in one
/// step: one item per column up to `iColumns`, each made by cloneSubtree.
QList<QStandardItem *> cloneRow(const QStandardItem &parent, int iRow, int iColumns);

} // namespace vorel::detail
