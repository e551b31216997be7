#include <vorel/ItemViews/ComboBoxModel.h>
#include <vorel/ItemViews/ItemDataRole.h>

#include <QStandardItemModel>

namespace vorel {

ComboBoxModel::ComboBoxModel(QObject *parent)
    : Combination_Model(parent)
{
    // The column comes first: it makes the proxy's own root, where header data such as keywords is kept.
    SetColumnCount(1);
    auto *pAllModel = new QStandardItemModel(this);
    auto *pAllItem = new QStandardItem(tr("All"));
    pAllItem->setToolTip(tr("All"));
    pAllItem->setData(0, AllItemRole);
    pAllItem->setEditable(false);
    pAllModel->appendRow(pAllItem);
    InsertModel(0, pAllModel);
}

ComboBoxModel::~ComboBoxModel() = default;

bool ComboBoxModel::AddComboBoxModel(QAbstractItemModel *pModel)
{
    return InsertModel(GetModelCount(), pModel);
}

} // namespace vorel
