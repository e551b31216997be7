#pragma once

#include <QStandardItemModel>

#include <functional>

/// Small trees written as text, for the item-view tests.
namespace treetext {

/// Fills "SiteA[Cam1 Cam2[Lens]] SiteB" in under the parent: rows of column 0 separated by spaces, their children
/// in brackets. Each row's item comes from `make`, plain by default.
void fill(QStandardItem *pParent, const QString &strTree,
          const std::function<QStandardItem *(const QString &)> &make = nullptr);

/// A model that reports two more children under every node than it can index, as some models do.
class PhantomRowsModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
};

} // namespace treetext
