/*
 * Joins the top-level rows of several sub-models into one tree whose columns, headers and optional
 * single top row come from a root model. The internal pointer of an index is the record of its
 * source parent, or null for the top row, so index(), parent() and data() get from an index to its
 * source cell without a search by model. Records are made on demand while a view asks for rows.
 * Edits go straight to the root or the sub-model, and the proxy announces them only when that
 * model's own signals come back.
 */
#include <vorel/ItemViews/Combination_Model.h>

#include <vorel/ItemViews/ItemDataRole.h>

#include "ItemViews/Core/KeywordHighlight.h"
#include "ItemViews/Core/Redirection.h"
#include "ItemViews/Models/Combination_ModelPrivate.h"

#include <QStandardItemModel>

namespace vorel {

Combination_Model::Combination_Model(QObject *parent)
    : QAbstractItemModel(parent)
    , d(std::make_unique<Combination_ModelPrivate>(this))
{}

Combination_Model::~Combination_Model()
{
    // Cuts the signals of the sub-models without deleting them. The root follows separately; a
    // fallback root is a child of this object and dies only later, in the QObject destructor, when
    // d is already gone.
    d->OnClearMapping();
    if (d->m_pRootObject)
        QObject::disconnect(d->m_pRootObject, nullptr, d.get(), nullptr);
}

void Combination_Model::SetRootModel(QAbstractItemModel *pModel)
{
    // The root can be chosen once, before a sub-model is added. Even a call of columnCount()
    // settles it, because GetRootModel() then creates the fallback root.
    if (!pModel || d->m_pRootModel || d->m_bRootDestroyed || d->m_pFallbackRoot || !d->m_vecModels.isEmpty())
        return;
    d->m_pRootModel = pModel;
    d->ConnectRoot(pModel);
}

QAbstractItemModel *Combination_Model::GetRootModel() const
{
    return d->GetRootModel();
}

void Combination_Model::SetColumnCount(int iCount)
{
    // With 3 columns, a count of 5 inserts 2 at column 3, and a count of 2 removes 1 at column 2.
    const int iCurrent = columnCount();
    if (iCurrent < iCount)
        insertColumns(qMax(iCurrent, 0), iCount - iCurrent);
    else if (iCurrent > iCount)
        removeColumns(qMax(iCount, 0), iCurrent - iCount);
}

bool Combination_Model::AddModel(QAbstractItemModel *pModel)
{
    return InsertModel(d->m_vecModels.size(), pModel);
}

bool Combination_Model::InsertModel(int iPosition, QAbstractItemModel *pModel)
{
    return d->InsertModel(iPosition, pModel);
}

bool Combination_Model::RemoveModel(QAbstractItemModel *pModel)
{
    const int iPosition = pModel ? d->IndexOfModel(pModel) : -1;
    if (iPosition < 0)
        return false;
    d->RemoveModelAt(iPosition);
    return true;
}

bool Combination_Model::DeleteModel(QAbstractItemModel *pModel)
{
    if (!RemoveModel(pModel))
        return false;
    // Deleted only after its rows have left the proxy and its signals are cut. A model that was
    // not joined is left alone and false is returned.
    delete pModel;
    return true;
}

void Combination_Model::RemoveAllModels()
{
    // The count is taken once, so the loop ends even if a slot removes further models meanwhile:
    // value(0) of an empty list is null, which RemoveModel() refuses.
    for (int i = d->m_vecModels.size(); i > 0; --i)
        RemoveModel(d->m_vecModels.value(0));
}

void Combination_Model::DeleteAllModels()
{
    for (int i = d->m_vecModels.size(); i > 0; --i)
        DeleteModel(d->m_vecModels.value(0));
}

QAbstractItemModel *Combination_Model::GetModel(int i) const
{
    return d->m_vecModels.value(i);
}

int Combination_Model::GetModelCount() const
{
    return d->m_vecModels.size();
}

void Combination_Model::GetAllModels(QVector<QAbstractItemModel *> &vecModels) const
{
    vecModels = d->m_vecModels;
}

QAbstractItemModel *Combination_Model::GetModelByProxyIndex(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    const auto *pMapping = Combination_ModelPrivate::MappingOf(index);
    if (!pMapping)
        return nullptr;
    // With a row offset of 5 and 3 rows, proxy row 6 is position 1 and belongs to the model, while
    // row 8 is position 3 and gives null. The top row has no record and gives null as well.
    const int iPosition = index.row() - pMapping->m_iRowOffset;
    return iPosition >= 0 && iPosition < pMapping->m_iRowCount ? pMapping->m_pModel : nullptr;
}

QModelIndex Combination_Model::MapToSource(const QModelIndex &index) const
{
    return d->ProxyToSource(index, true);
}

QModelIndex Combination_Model::MapFromSource(const QModelIndex &sourceIndex) const
{
    return d->SourceToProxy(sourceIndex);
}

QModelIndex Combination_Model::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0)
        return {};
    if (!parent.isValid()) {
        // Above the joined rows only row 0 exists; its null pointer is what marks it as the top
        // row.
        if (d->HasTopRow())
            return row == 0 ? createIndex(0, column, nullptr) : QModelIndex();
    } else {
        if (parent.model() != this)
            return {};
        if (auto *pParent = Combination_ModelPrivate::MappingOf(parent)) {
            // Makes the record if the parent has children but was not visited before. The new
            // index carries the record of its parent, not one of its own.
            auto *pMapping = d->ChildMapping(pParent, parent.row(), parent.column(), true);
            return pMapping && row < pMapping->m_iRowCount ? createIndex(row, column, pMapping) : QModelIndex();
        }
        // Only the first column of the top row has the joined rows below it.
        if (parent.column() != 0)
            return {};
    }
    // Reached for the joined rows in both layouts, below the top row or at the root. The index
    // keeps the joined row number; the offset is subtracted only on the way to the source.
    auto *pTop = d->ModelOfJoinedRow(row);
    return pTop ? createIndex(row, column, pTop) : QModelIndex();
}

QModelIndex Combination_Model::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.model() != this)
        return {};
    // Asks the records alone: a sub-model that is being destroyed must not be asked anything.
    const auto *pMapping = Combination_ModelPrivate::MappingOf(child);
    return pMapping ? d->ProxyParentOf(pMapping) : QModelIndex();
}

int Combination_Model::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return d->HasTopRow() ? 1 : d->m_iJoinedRows;
    if (parent.model() != this)
        return 0;
    if (auto *pParent = Combination_ModelPrivate::MappingOf(parent)) {
        // The count comes from the record, not from the model, so it stays in step with the rows
        // announced by the proxy while the source is changing.
        const auto *pMapping = d->ChildMapping(pParent, parent.row(), parent.column(), true);
        return pMapping ? pMapping->m_iRowCount : 0;
    }
    return parent.column() == 0 ? d->m_iJoinedRows : 0;
}

int Combination_Model::columnCount(const QModelIndex &) const
{
    // The parent is ignored: each level has the root's width, even where a sub-model has fewer or
    // more columns.
    return d->GetRootModel()->columnCount();
}

bool Combination_Model::hasChildren(const QModelIndex &parent) const
{
    return rowCount(parent) > 0;
}

QVariant Combination_Model::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return {};
    QVariant highlight = detail::keywordHighlight(*this, index, role);
    if (highlight.isValid())
        return highlight;
    // The highlight has had its chance; now the value may come from another cell and role than
    // those asked for, so the code below uses place instead of index.
    const detail::DataPlace place = detail::redirectedPlace(*this, *this, index, role);
    if (!place.index.isValid())
        return {};
    const auto *pMapping = Combination_ModelPrivate::MappingOf(place.index);
    if (!pMapping) {
        QAbstractItemModel *pRoot = d->GetRootModel();
        // Each column of the top row shows the root's cell 0, 0; setData() and flags() use the
        // same cell.
        return pRoot->data(pRoot->index(0, 0), place.iRole);
    }
    const QModelIndex source = d->SourceIndex(pMapping, place.index.row(), place.index.column());
    return source.isValid() ? pMapping->m_pModel->data(source, place.iRole) : QVariant();
}

bool Combination_Model::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.model() != this)
        return false;
    // Writes to the cell of the index itself, without the redirection that data() follows. Nothing
    // is emitted here, since the source's dataChanged is connected.
    const auto *pMapping = Combination_ModelPrivate::MappingOf(index);
    if (!pMapping) {
        QAbstractItemModel *pRoot = d->GetRootModel();
        return pRoot->setData(pRoot->index(0, 0), value, role);
    }
    const QModelIndex source = d->SourceIndex(pMapping, index.row(), index.column());
    return source.isValid() && pMapping->m_pModel->setData(source, value, role);
}

QVariant Combination_Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    return d->GetRootModel()->headerData(section, orientation, role);
}

bool Combination_Model::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    // The root decides the result. The sub-models get the same header afterwards, and their
    // answers are ignored.
    if (!d->GetRootModel()->setHeaderData(section, orientation, value, role))
        return false;
    for (QAbstractItemModel *pModel : qAsConst(d->m_vecModels)) {
        if (pModel != d->m_pRemovingModel)
            pModel->setHeaderData(section, orientation, value, role);
    }
    return true;
}

bool Combination_Model::insertRows(int row, int count, const QModelIndex &parent)
{
    // The base class refuses and returns false: rows enter and leave through the sub-models.
    return QAbstractItemModel::insertRows(row, count, parent);
}

bool Combination_Model::removeRows(int row, int count, const QModelIndex &parent)
{
    return QAbstractItemModel::removeRows(row, count, parent);
}

bool Combination_Model::insertColumns(int column, int count, const QModelIndex &)
{
    // No begin or end call here: the root's column signals trigger them in ConnectRoot(), and a
    // second announcement would break the pairing.
    return d->GetRootModel()->insertColumns(column, count);
}

bool Combination_Model::removeColumns(int column, int count, const QModelIndex &)
{
    return d->GetRootModel()->removeColumns(column, count);
}

Qt::ItemFlags Combination_Model::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return QAbstractItemModel::flags(index);
    const auto *pMapping = Combination_ModelPrivate::MappingOf(index);
    if (!pMapping) {
        QAbstractItemModel *pRoot = d->GetRootModel();
        return pRoot->flags(pRoot->index(0, 0));
    }
    // A detached record has no model, and a model named by m_pRemovingModel must not be asked, so
    // both get the default flags.
    if (!pMapping->m_pModel || pMapping->m_pModel == d->m_pRemovingModel)
        return QAbstractItemModel::flags(index);
    const QModelIndex place = detail::redirectedPlace(*this, *this, index, StandardItemFlagsRole).index;
    const QModelIndex source = d->SourceIndex(pMapping, place.row(), place.column());
    // A column that the sub-model lacks is an empty cell of its row, selectable like any other: a selection
    // made of whole rows keeps it through the sub-model's layout changes.
    return source.isValid() ? pMapping->m_pModel->flags(source) : QAbstractItemModel::flags(index);
}

} // namespace vorel
