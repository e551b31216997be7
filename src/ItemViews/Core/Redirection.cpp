/*
 * Turns a hit in the redirection table into an index in the same row.
 */
#include "ItemViews/Core/Redirection.h"

#include <vorel/ItemViews/ModelKeyMapping.h>

#include <QAbstractItemModel>

namespace vorel::detail {

DataPlace redirectedPlace(const ModelKeyMapping &mapping, const QAbstractItemModel &model, const QModelIndex &index,
                          int iRole)
{
    int iTargetColumn = 0;
    int iTargetRole = 0;
    // The target is not looked up again, so two entries that point at each other cannot loop.
    if (!mapping.GetMapping(index.column(), iRole, iTargetColumn, iTargetRole))
        return {index, iRole};
    return {model.index(index.row(), iTargetColumn, index.parent()), iTargetRole};
}

} // namespace vorel::detail
