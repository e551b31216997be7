#include "ItemViews/Models/CombinationModelPrivate.h"

#include <vorel/Common/ModelHelpers.h>
#include <vorel/ItemViews/CombinationModel.h>

#include "ItemViews/Models/SubtreeClone.h"

#include <algorithm>

namespace vorel {
namespace {

// The item of a source cell, never made up: itemFromIndex() would create one for an empty cell.
const QStandardItem *sourceItem(const QModelIndex &index)
{
    const auto *pModel = static_cast<const QStandardItemModel *>(index.model());
    const QModelIndex parent = index.parent();
    const QStandardItem *pParent = parent.isValid() ? pModel->itemFromIndex(parent) : pModel->invisibleRootItem();
    return pParent ? pParent->child(index.row(), index.column()) : nullptr;
}

} // namespace

bool CombinationModelPrivate::PendingRange::covers(const QModelIndex &index) const
{
    if (!isValid() || index.model() != pModel)
        return false;
    QModelIndex walk = index;
    while (walk.parent() != parent) {
        if (!walk.isValid())
            return false;
        walk = walk.parent();
    }
    return walk.isValid() && walk.row() >= first && walk.row() <= last;
}

CombinationModelPrivate::CombinationModelPrivate(CombinationModel *pModel)
    : q(pModel)
{}

int CombinationModelPrivate::IndexOfSource(const QObject *pModel) const
{
    for (int i = 0; i < m_vecSources.size(); ++i) {
        if (m_vecSources[i].pObject == pModel)
            return i;
    }
    return -1;
}

int CombinationModelPrivate::BeginRow(int iSource) const
{
    int iRow = 0;
    for (int i = 0; i < iSource && i < m_vecSources.size(); ++i)
        iRow += m_vecSources[i].iRows;
    return iRow;
}

void CombinationModelPrivate::Connect(QStandardItemModel *pModel)
{
    using M = QAbstractItemModel;
    using P = CombinationModelPrivate;
    connect(pModel, &M::rowsInserted, this, &P::OnSourceRowsInserted);
    connect(pModel, &M::rowsAboutToBeRemoved, this, &P::OnSourceRowsAboutToBeRemoved);
    connect(pModel, &M::columnsInserted, this, &P::OnSourceColumnsChanged);
    connect(pModel, &M::columnsRemoved, this, &P::OnSourceColumnsChanged);
    connect(pModel, &M::dataChanged, this, &P::OnSourceDataChanged);
    if (auto *pLibraryModel = qobject_cast<StandardItemModel *>(pModel))
        connect(pLibraryModel, &StandardItemModel::SignalRemoveKeyRole, this, &P::OnSourceRemoveKeyRole);
    connect(pModel, &M::modelReset, this, &P::OnSourceReset);
    connect(pModel, &M::layoutChanged, this, &P::OnSourceLayoutChanged);
    connect(pModel, &QObject::destroyed, this, &P::OnDestroyed);
}

void CombinationModelPrivate::RemoveSourceAt(int iSource)
{
    const Source source = m_vecSources[iSource];
    const int iBegin = BeginRow(iSource);
    disconnect(source.pObject, nullptr, this, nullptr);
    m_vecSources.remove(iSource);
    if (source.iRows == 0)
        return;
    m_modelRemoving = {q, q->m_miRootIndex, iBegin, iBegin + source.iRows - 1, true};
    q->removeRows(iBegin, source.iRows, q->m_miRootIndex);
    m_modelRemoving.clear();
}

void CombinationModelPrivate::CopyAgain(int iSource)
{
    // The rows were renumbered or replaced: the old copies cannot be mapped any more.
    Source &source = m_vecSources[iSource];
    const int iBegin = BeginRow(iSource);
    if (source.iRows > 0) {
        m_modelRemoving = {q, q->m_miRootIndex, iBegin, iBegin + source.iRows - 1, true};
        const int iRows = source.iRows;
        source.iRows = 0;
        q->removeRows(iBegin, iRows, q->m_miRootIndex);
        m_modelRemoving.clear();
    }
    source.iRows = source.pModel->rowCount();
    CopyModelData(source.pModel, {}, q, q->m_miRootIndex, unsigned(iBegin));
}

int CombinationModelPrivate::senderSource() const
{
    return IndexOfSource(sender());
}

QStandardItem *CombinationModelPrivate::copyItem(const QModelIndex &sourceIndex) const
{
    const QModelIndex copy = q->MapFromSource(sourceIndex);
    return copy.isValid() ? q->itemFromIndex(copy) : nullptr;
}

void CombinationModelPrivate::copyCellAgain(const QModelIndex &sourceIndex)
{
    const QModelIndex copyRow = q->MapFromSource(sourceIndex.siblingAtColumn(0));
    if (!copyRow.isValid())
        return;
    QStandardItem *pParent = copyRow.parent().isValid() ? q->itemFromIndex(copyRow.parent()) : q->invisibleRootItem();
    // Setting an item over one with children would leave views' persistent indexes below it naming deleted
    // items: the old children leave first, as rows removed.
    if (QStandardItem *pOld = pParent->child(copyRow.row(), sourceIndex.column()); pOld && pOld->rowCount() > 0)
        pOld->removeRows(0, pOld->rowCount());
    pParent->setChild(copyRow.row(), sourceIndex.column(), detail::cloneSubtree(sourceItem(sourceIndex)));
}

bool CombinationModelPrivate::copyParent(int iSource, const QModelIndex &sourceParent, QModelIndex &copy,
                                         int &iOffset) const
{
    if (!sourceParent.isValid()) {
        copy = q->m_miRootIndex;
        iOffset = BeginRow(iSource);
        return true;
    }
    // A parent without a copy must not be taken for the root: its rows are not ours to change.
    copy = q->MapFromSource(sourceParent);
    iOffset = 0;
    return copy.isValid();
}

void CombinationModelPrivate::OnSourceRowsInserted(const QModelIndex &miParent, int iFirst, int iLast)
{
    const int iSource = senderSource();
    QModelIndex copy;
    int iOffset = 0;
    if (iSource < 0 || iFirst < 0 || iLast < iFirst || !copyParent(iSource, miParent, copy, iOffset))
        return;
    QStandardItemModel *pSource = m_vecSources[iSource].pModel;
    const QStandardItem *pSourceParent =
        miParent.isValid() ? pSource->itemFromIndex(miParent) : pSource->invisibleRootItem();
    QStandardItem *pCopyParent = copy.isValid() ? q->itemFromIndex(copy) : q->invisibleRootItem();
    // A parent without columns gets rows too (the first setChild does that), with one empty cell each so that
    // they can be indexed: the cells follow as data changes.
    const int iColumns = qMax(1, pSource->columnCount(miParent));
    m_sourceInserting = {pSource, miParent, iFirst, iLast, true};
    for (int iRow = iFirst; iRow <= iLast; ++iRow)
        pCopyParent->insertRow(iRow + iOffset, detail::cloneRow(*pSourceParent, iRow, iColumns));
    m_sourceInserting.clear();
}

void CombinationModelPrivate::OnSourceRowsAboutToBeRemoved(const QModelIndex &miParent, int iFirst, int iLast)
{
    const int iSource = senderSource();
    QModelIndex copy;
    int iOffset = 0;
    if (iSource < 0 || iFirst < 0 || iLast < iFirst || !copyParent(iSource, miParent, copy, iOffset))
        return;
    m_sourceRemoving = {m_vecSources[iSource].pModel, miParent, iFirst, iLast, false};
    q->removeRows(iFirst + iOffset, iLast - iFirst + 1, copy);
    m_sourceRemoving.clear();
}

void CombinationModelPrivate::OnSourceColumnsChanged(const QModelIndex &miParent)
{
    const int iSource = senderSource();
    if (iSource < 0)
        return;
    // The copies of a source's top-level rows stand among other sources' rows: they are all copied again.
    if (!miParent.isValid()) {
        CopyAgain(iSource);
        return;
    }
    QStandardItem *pCopy = copyItem(miParent);
    const QStandardItem *pSourceParent = sourceItem(miParent);
    if (!pCopy || !pSourceParent)
        return;
    // A parent gets its columns as its first row comes: nothing has moved yet.
    if (pSourceParent->rowCount() == 0 && pCopy->rowCount() == 0)
        pCopy->setColumnCount(pSourceParent->columnCount());
    else
        copyCellAgain(miParent);
}

void CombinationModelPrivate::OnSourceDataChanged(const QModelIndex &miTopLeft, const QModelIndex &)
{
    const int iSource = senderSource();
    if (iSource < 0 || !miTopLeft.isValid())
        return;
    QStandardItemModel *pSource = m_vecSources[iSource].pModel;
    // A cell that was set over another, or emptied, takes its old subtree with it and may bring its own.
    bool bReplaced = !sourceItem(miTopLeft);
    if (m_pReplacedIn == pSource) {
        m_pReplacedIn = nullptr;
        bReplaced = true;
    }
    if (bReplaced) {
        copyCellAgain(miTopLeft);
        return;
    }
    QModelIndex copy = q->MapFromSource(miTopLeft);
    QModelIndex parentCopy;
    int iOffset = 0;
    if (!copy.isValid() && copyParent(iSource, miTopLeft.parent(), parentCopy, iOffset)) {
        // The first write into a new column: the copy's rows there are narrower than the source's.
        QStandardItem *pParent = parentCopy.isValid() ? q->itemFromIndex(parentCopy) : q->invisibleRootItem();
        if (pParent->columnCount() <= miTopLeft.column())
            pParent->setColumnCount(miTopLeft.column() + 1);
        copy = q->MapFromSource(miTopLeft);
    }
    if (!copy.isValid())
        return;
    const QMap<int, QVariant> roles = pSource->itemData(miTopLeft);
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        q->setData(copy, it.value(), it.key());
    // itemData() leaves the flags out.
    QStandardItem *pCopy = q->itemFromIndex(copy);
    const Qt::ItemFlags flags = pSource->flags(miTopLeft);
    if (pCopy && pCopy->flags() != flags)
        pCopy->setFlags(flags);
}

void CombinationModelPrivate::OnSourceRemoveKeyRole(const QModelIndex &miSource, int iRole)
{
    if (senderSource() < 0)
        return;
    const QModelIndex copy = q->MapFromSource(miSource);
    if (copy.isValid())
        q->setData(copy, QVariant(), iRole);
}

void CombinationModelPrivate::OnSourceReset()
{
    const int iSource = senderSource();
    if (iSource >= 0)
        CopyAgain(iSource);
}

void CombinationModelPrivate::OnSourceLayoutChanged(const QList<QPersistentModelIndex> &parents,
                                                    QAbstractItemModel::LayoutChangeHint hint)
{
    const int iSource = senderSource();
    if (iSource < 0)
        return;
    // Any other layout change of a standard model sets an item over another; the data change that follows
    // names the cell.
    if (hint != QAbstractItemModel::VerticalSortHint) {
        m_pReplacedIn = m_vecSources[iSource].pModel;
        return;
    }
    // A sort renumbers the rows below the parents it names, the top level when it names none.
    const bool bTopLevel = parents.isEmpty() || std::any_of(parents.begin(), parents.end(), [](const auto &parent) {
                               return !parent.isValid();
                           });
    if (bTopLevel) {
        CopyAgain(iSource);
        return;
    }
    for (const QPersistentModelIndex &parent : parents)
        copyCellAgain(parent);
}

void CombinationModelPrivate::OnDestroyed(QObject *pObject)
{
    const int iSource = IndexOfSource(pObject);
    if (iSource >= 0)
        RemoveSourceAt(iSource);
}

void CombinationModelPrivate::OnRowsInsertedThis(const QModelIndex &, int iFirst, int iLast)
{
    // The copy holds one more of the rows that the source has inserted.
    if (!m_sourceInserting.active || !m_sourceInserting.isValid())
        return;
    const int iCount = iLast - iFirst + 1;
    if (!m_sourceInserting.parent.isValid()) {
        const int iSource = IndexOfSource(m_sourceInserting.pModel);
        if (iSource >= 0)
            m_vecSources[iSource].iRows += iCount;
    }
    m_sourceInserting.first += iCount;
    if (m_sourceInserting.first > m_sourceInserting.last)
        m_sourceInserting.clear();
}

void CombinationModelPrivate::OnRowsRemovedThis(const QModelIndex &, int, int)
{
    if (m_sourceRemoving.isValid() && !m_sourceRemoving.active) {
        m_sourceRemoving.active = true;
        if (!m_sourceRemoving.parent.isValid()) {
            const int iSource = IndexOfSource(m_sourceRemoving.pModel);
            if (iSource >= 0)
                m_vecSources[iSource].iRows -= m_sourceRemoving.count();
        }
    }
    m_modelRemoving.clear();
}

} // namespace vorel
