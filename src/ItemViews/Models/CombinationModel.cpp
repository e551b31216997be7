/*
 * Stacks several standard item models under one root index by holding copies of their rows. Each
 * source owns a block of rows that starts at the sum of the row counts before it, and the mapping
 * methods translate between the two numberings by following the path of rows from the top level.
 * Slots of the private object follow the sources' signals and update the copies. While rows are
 * being inserted or removed, source and copy disagree for a moment, and the pending ranges correct
 * the mapping.
 */
#include <vorel/ItemViews/CombinationModel.h>

#include <vorel/Common/ModelHelpers.h>

#include "ItemViews/Models/CombinationModelPrivate.h"

namespace vorel {
namespace {

// The insertion signals name the sub-model; hosts may queue them.
[[maybe_unused]] const int g_iSubModelType = qRegisterMetaType<QStandardItemModel *>("QStandardItemModel*");

} // namespace

CombinationModel::CombinationModel(QObject *parent)
    : StandardItemModel(parent)
    , d(std::make_unique<CombinationModelPrivate>(this))
{
    // Made first, so that they run before any connection of a view or of the host.
    connect(this, &QAbstractItemModel::rowsInserted, d.get(), &CombinationModelPrivate::OnRowsInsertedThis);
    // This slot lowers the block's row count and activates the pending removal, so slots that run
    // later on the same signal can already map indexes.
    connect(this, &QAbstractItemModel::rowsRemoved, d.get(), &CombinationModelPrivate::OnRowsRemovedThis);
}

CombinationModel::~CombinationModel() = default;

bool CombinationModel::AddModel(QStandardItemModel *pModel)
{
    return InsertModel(unsigned(d->m_vecSources.size()), pModel);
}

bool CombinationModel::InsertModel(unsigned int uPosition, QStandardItemModel *pModel)
{
    // Without sources the root must have no children, since blocks are counted from row 0 below
    // it. A model can be a source only once, because sources are found by pointer.
    if (!pModel || (d->m_vecSources.isEmpty() && hasChildren(m_miRootIndex)) || IsExitSourceModel(pModel)
        || uPosition > unsigned(d->m_vecSources.size()))
        return false;
    emit SignalModelAboutToBeInserted(pModel);
    const int iPosition = int(uPosition);
    // Entered before the copying, so that slots running meanwhile find the block. The start row
    // sums only the sources before this one and is not affected.
    d->m_vecSources.insert(iPosition, {pModel, pModel, pModel->rowCount()});
    CopyModelData(pModel, {}, this, m_miRootIndex, unsigned(d->BeginRow(iPosition)));
    d->Connect(pModel);
    emit SignalModelInserted(pModel);
    return true;
}

void CombinationModel::SetRootIndex(const QModelIndex &index)
{
    // Rows copied earlier do not move along, while the mapping counts from the new root at once.
    m_miRootIndex = index;
}

QModelIndex CombinationModel::RootIndex() const
{
    return m_miRootIndex;
}

bool CombinationModel::SetSourceData(const QModelIndex &index, const QVariant &value, int role)
{
    QStandardItemModel *pSource = GetSourceModel(index);
    // A source may itself be a combination: the write is passed down, mapped at each level, until
    // it reaches a model that holds the original cell.
    if (auto *pNested = qobject_cast<CombinationModel *>(pSource))
        return pNested->SetSourceData(MapToSource(index), value, role);
    if (pSource)
        return pSource->setData(MapToSource(index), value, role);
    const bool bWritten = QStandardItemModel::setData(index, value, role);
    // An outer combination copies the roles that itemData() lists, and a removed role is no longer
    // among them. This signal is what clears it in the outer copy.
    if (!value.isValid())
        emit SignalRemoveKeyRole(index, role);
    return bWritten;
}

QModelIndex CombinationModel::MapFromSource(const QModelIndex &sourceIndex) const
{
    const QAbstractItemModel *pSource = sourceIndex.model();
    const int iSource = d->IndexOfSource(pSource);
    if (!sourceIndex.isValid() || iSource < 0 || d->m_sourceInserting.covers(sourceIndex))
        return {};
    // The path of rows from the source's top level, in the copy's numbering.
    QVector<int> rows;
    for (QModelIndex walk = sourceIndex; walk.isValid(); walk = walk.parent()) {
        int iRow = walk.row();
        const QModelIndex parent = walk.parent();
        // The copy has dropped the rows that the source still holds. With rows 2 to 4 leaving,
        // source row 3 has no copy and source row 6 stands at 3.
        if (d->m_sourceRemoving.appliesTo(pSource, parent, iRow)) {
            if (iRow <= d->m_sourceRemoving.last)
                return {};
            iRow -= d->m_sourceRemoving.count();
        } else if (d->m_sourceInserting.appliesTo(pSource, parent, iRow)) {
            // Here the source is ahead: it has all its new rows, while the copy gains them one by
            // one and the range shrinks with each.
            iRow -= d->m_sourceInserting.count();
        }
        rows.prepend(iRow);
    }
    // Only the top-level row is shifted by the block's start; deeper rows count within their
    // parent. A valid index has put at least one row in the list.
    rows[0] += d->BeginRow(iSource);
    QModelIndex copy = m_miRootIndex;
    for (int iRow : qAsConst(rows)) {
        copy = index(iRow, 0, copy);
        if (!copy.isValid())
            return {};
    }
    return copy.siblingAtColumn(sourceIndex.column());
}

QModelIndex CombinationModel::MapToSource(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || d->m_modelRemoving.covers(index))
        return {};
    QVector<int> rows;
    QModelIndex walk = index;
    for (; walk.isValid() && m_miRootIndex != walk; walk = walk.parent())
        rows.prepend(walk.row());
    // The root itself and cells outside it have no source cell.
    if (rows.isEmpty() || m_miRootIndex != walk)
        return {};
    QStandardItemModel *pSource = GetSourceModel(index);
    if (!pSource)
        return {};
    rows[0] -= GetModelBeginRow(pSource);
    QModelIndex source;
    for (int iRow : qAsConst(rows)) {
        // Reverses the correction of MapFromSource: with source rows 2 to 4 leaving, copy row 3 is
        // source row 6. At this point `source` is the parent on the source's side, which the range
        // is compared with.
        if (d->m_sourceRemoving.appliesTo(pSource, source, iRow))
            iRow += d->m_sourceRemoving.count();
        else if (d->m_sourceInserting.appliesTo(pSource, source, iRow))
            iRow += d->m_sourceInserting.count();
        source = pSource->index(iRow, 0, source);
    }
    return source.siblingAtColumn(index.column());
}

QStandardItemModel *CombinationModel::GetSourceModel(const QModelIndex &index) const
{
    if (!index.isValid())
        return nullptr;
    QModelIndex top = index;
    if (m_miRootIndex != top) {
        while (top.isValid() && m_miRootIndex != top.parent())
            top = top.parent();
        if (!top.isValid())
            return nullptr;
    }
    int iRow = m_miRootIndex == top ? 0 : top.row();
    for (const CombinationModelPrivate::Source &source : qAsConst(d->m_vecSources)) {
        // The first block that takes the row below zero holds it. With blocks of 3, 0 and 4 rows,
        // row 3 goes to 0, 0 and -4, so it belongs to the third; an empty source is never the
        // answer.
        iRow -= source.iRows;
        if (iRow < 0)
            return source.pModel;
    }
    return nullptr;
}

QStandardItemModel *CombinationModel::GetModel(const QModelIndex &index) const
{
    return GetSourceModel(index);
}

QStandardItemModel *CombinationModel::GetModel(int i) const
{
    return i >= 0 && i < d->m_vecSources.size() ? d->m_vecSources[i].pModel : nullptr;
}

void CombinationModel::GetAllModels(QVector<QStandardItemModel *> &vecModels) const
{
    vecModels.clear();
    vecModels.reserve(d->m_vecSources.size());
    for (const CombinationModelPrivate::Source &source : qAsConst(d->m_vecSources))
        vecModels << source.pModel;
}

bool CombinationModel::RemoveModel(QStandardItemModel *pModel)
{
    const int iSource = pModel ? d->IndexOfSource(pModel) : -1;
    if (iSource < 0)
        return false;
    d->RemoveSourceAt(iSource);
    return true;
}

void CombinationModel::RemoveAllModels()
{
    // Tested afresh each time, since removing rows emits signals whose slots may change the list.
    while (!d->m_vecSources.isEmpty())
        d->RemoveSourceAt(0);
}

// Does nothing, because reordering the copies would break their row-by-row match with the sources.
void CombinationModel::sort(int, Qt::SortOrder) {}

int CombinationModel::GetModelBeginRow(const QAbstractItemModel *pModel) const
{
    const int iSource = d->IndexOfSource(pModel);
    // For a model that is not a source this is the row after the last block.
    return d->BeginRow(iSource < 0 ? d->m_vecSources.size() : iSource);
}

bool CombinationModel::IsExitSourceModel(const QAbstractItemModel *pModel) const
{
    return d->IndexOfSource(pModel) >= 0;
}

} // namespace vorel
