#pragma once

#include <QList>

class QStandardItem;

namespace vorel::detail {

/// Clones row `iRow` of the children of `parent` with its whole subtree, ready to be inserted elsewhere in one
/// step: one item per column up to `iColumns`, a new empty StandardItem where the source cell has none, and
/// below every clone the clones of that cell's own children.
QList<QStandardItem *> cloneRow(const QStandardItem &parent, int iRow, int iColumns);

} // namespace vorel::detail
