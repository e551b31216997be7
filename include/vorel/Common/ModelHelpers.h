#pragma once

#include <vorel/Export.h>

#include <QModelIndex>
#include <QVariant>

class QAbstractItemModel;
class QStandardItemModel;

/// \file
/// Helpers over item models.

namespace vorel {

/// Orders indexes by row, for std::sort.
HALVEX_EXPORT bool SortIndexByRow(const QModelIndex &a, const QModelIndex &b);

/// Counts the checked rows under `parent`, at every depth, by the check state of column 0 (partly checked
/// counts). The rows below an unchecked row are never looked at.
///
/// With `iRole` -1 every checked row counts when `value` is invalid, and none when it is valid. With another
/// role a checked row counts when its data for that role equals `value`.
HALVEX_EXPORT int GetCheckCount(QAbstractItemModel *pModel, const QModelIndex &parent, int iRole,
                                const QVariant &value);

/// Copies the rows under `sourceParent`, with their whole subtrees and in order, to `targetParent`.
///
/// The copied rows go together to `uRow` (the end when it is -1 or past the last row); their children are
/// appended under the first cell of each new row, one row at a time. An empty source cell stays empty in the
/// copy. Copying within one model, even into the copied rows themselves, copies the tree as it was before.
HALVEX_EXPORT void CopyModelData(QStandardItemModel *pSource, const QModelIndex &sourceParent,
                                 QStandardItemModel *pTarget, const QModelIndex &targetParent, unsigned int uRow);

} // namespace vorel
