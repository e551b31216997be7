#pragma once

#include <QModelIndex>

class QAbstractItemModel;

namespace vorel {
class ModelKeyMapping;
}

namespace vorel::detail {

/// A place to read item data from: a cell and a role.
struct DataPlace
{
    QModelIndex index;
    int iRole = 0;
};

/// Where a model that carries a redirection table reads data(index, iRole) from: the same row's target column
/// (through the model's own index(), so its column checks apply) and the target role when the table has an
/// entry, else the index and role asked for. A target column outside the row gives an invalid index.
DataPlace redirectedPlace(const ModelKeyMapping &mapping, const QAbstractItemModel &model, const QModelIndex &index,
                          int iRole);

} // namespace vorel::detail
