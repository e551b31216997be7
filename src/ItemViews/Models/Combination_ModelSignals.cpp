#include "ItemViews/Models/Combination_ModelPrivate.h"

#include <vorel/ItemViews/Combination_Model.h>

#include <QStandardItemModel>

#include <algorithm>

namespace vorel {
namespace {

using MappingParam = Combination_ModelPrivate::MappingParam;

// The records below the rows from `iFromRow` on that were made after `uMadeBefore`, at any depth.
void takeMadeSince(MappingParam &mapping, int iFromRow, quint64 uMadeBefore,
                   Combination_ModelPrivate::MappingList &taken)
{
    auto &children = mapping.m_vecMappedChildren;
    for (auto it = children.begin(); it != children.end();) {
        MappingParam &child = **it;
        if (child.m_iSourceRow < iFromRow) {
            ++it;
        } else if (child.m_uMade > uMadeBefore) {
            taken.push_back(std::move(*it));
            it = children.erase(it);
        } else {
            takeMadeSince(child, 0, uMadeBefore, taken);
            ++it;
        }
    }
}

} // namespace

void Combination_ModelPrivate::OnSourceDataChanged(QAbstractItemModel *pModel, const QModelIndex &topLeft,
                                                   const QModelIndex &bottomRight)
{
    if (!isJoined(pModel) || !topLeft.isValid() || !bottomRight.isValid())
        return;
    // No record means that no row of this parent was ever shown.
    MappingParam *pMapping = FindMapping(topLeft.parent(), pModel, false);
    // A layout change that is open repaints everything when it ends.
    if (!pMapping || pMapping->m_iRowCount == 0 || !IsShown(pMapping) || isRelayouting())
        return;
    const int iFirstRow = pMapping->positionOf(topLeft.row());
    const int iLastRow =
        pMapping->positionOf(std::min(bottomRight.row(), pMapping->sourceRowOf(pMapping->m_iRowCount - 1)));
    const int iColumns = q->columnCount();
    if (iFirstRow < 0 || iLastRow < iFirstRow || topLeft.column() >= pMapping->m_iColumnCount || iColumns <= 0)
        return;
    // A change beyond the proxy's last column still repaints the row.
    const int iFirstColumn = topLeft.column() < iColumns ? topLeft.column() : 0;
    const int iOffset = pMapping->m_iRowOffset;
    emit q->dataChanged(q->createIndex(iFirstRow + iOffset, iFirstColumn, pMapping),
                        q->createIndex(iLastRow + iOffset, iColumns - 1, pMapping));
}

void Combination_ModelPrivate::dropTopRows(MappingParam *pTop)
{
    if (pTop->m_iRowCount == 0)
        return;
    q->beginRemoveRows(TopParent(), pTop->m_iRowOffset, pTop->m_iRowOffset + pTop->m_iRowCount - 1);
    const MappingList gone = std::move(pTop->m_vecMappedChildren);
    pTop->m_vecMappedChildren.clear();
    pTop->m_iRowCount = 0;
    pTop->clearGap();
    UpdateTopOffsets();
    q->endRemoveRows();
}

void Combination_ModelPrivate::OnSourceAboutToBeReset(QAbstractItemModel *pModel)
{
    if (isJoined(pModel))
        dropTopRows(TopMapping(pModel));
}

void Combination_ModelPrivate::OnSourceReset(QAbstractItemModel *pModel)
{
    if (!isJoined(pModel))
        return;
    MappingParam *pTop = TopMapping(pModel);
    dropTopRows(pTop); // in case the announcement was missing
    pTop->m_iColumnCount = pModel->columnCount();
    const int iRows = pModel->rowCount();
    if (iRows == 0)
        return;
    q->beginInsertRows(TopParent(), pTop->m_iRowOffset, pTop->m_iRowOffset + iRows - 1);
    pTop->m_iRowCount = iRows;
    UpdateTopOffsets();
    q->endInsertRows();
}

void Combination_ModelPrivate::OnSourceModelDestroyed(QObject *pObject)
{
    const int iPosition = IndexOfModel(pObject);
    if (iPosition < 0)
        return;
    m_pRemovingModel = m_vecModels[iPosition];
    RemoveModelAt(iPosition);
    qWarning("---CCombination_ModelPrivate::OnSourceModelDestroyed--");
    m_pRemovingModel = nullptr;
}

void Combination_ModelPrivate::OnSourceRowsAboutToBeInserted(QAbstractItemModel *pModel, const QModelIndex &parent, int,
                                                             int)
{
    // The parent needs a record now, holding the old count, so that the insertion can be announced.
    if (!isJoined(pModel))
        return;
    FindMapping(parent, pModel, true);
    m_vecInsertions.push_back({pModel, parent, m_uRecordsMade});
}

quint64 Combination_ModelPrivate::takeInsertion(const QAbstractItemModel *pModel, const QModelIndex &parent)
{
    const auto pending = std::find_if(m_vecInsertions.rbegin(), m_vecInsertions.rend(),
                                      [pModel, &parent](const PendingInsertion &insertion) {
                                          return insertion.pModel == pModel && insertion.parent == parent;
                                      });
    if (pending == m_vecInsertions.rend())
        return m_uRecordsMade;
    const quint64 uMadeBefore = pending->uMadeBefore;
    m_vecInsertions.erase(std::next(pending).base());
    return uMadeBefore;
}

void Combination_ModelPrivate::OnSourceRowsInserted(QAbstractItemModel *pModel, const QModelIndex &parent, int iStart,
                                                    int iEnd)
{
    const quint64 uMadeBefore = takeInsertion(pModel, parent);
    if (!isJoined(pModel) || iStart < 0 || iEnd < iStart)
        return;
    const int iCount = iEnd - iStart + 1;
    MappingParam *pMapping = FindMapping(parent, pModel, false);
    if (pMapping && m_uRecordsMade > uMadeBefore) {
        MappingList dropped;
        takeMadeSince(*pMapping, iStart, uMadeBefore, dropped);
        dropRecords(std::move(dropped));
    }
    if (!pMapping) {
        pMapping = FindMapping(parent, pModel, true); // counts the new rows already
        if (!pMapping)
            return;
        pMapping->m_iRowCount = std::max(0, pMapping->m_iRowCount - iCount);
    }
    if (iStart > pMapping->m_iRowCount || pMapping->m_iGapCount > 0) {
        qWarning("CCombinationModel: invalid inserted rows reported by source model");
        beginRelayout(pModel);
        endRelayout(pModel);
        return;
    }
    ShiftChildren(pMapping, iStart, iCount);
    if (pMapping->m_iRowCount == 0 && pMapping->m_iColumnCount == 0)
        pMapping->m_iColumnCount = pModel->columnCount(parent);
    if (!IsShown(pMapping)) {
        pMapping->m_iRowCount += iCount;
        return;
    }
    const int iOffset = pMapping->m_iRowOffset;
    pMapping->m_iGapFirst = iStart;
    pMapping->m_iGapCount = iCount;
    q->beginInsertRows(ProxyParentOf(pMapping), iStart + iOffset, iEnd + iOffset);
    pMapping->clearGap();
    pMapping->m_iRowCount += iCount;
    if (!pMapping->m_pParent)
        UpdateTopOffsets();
    q->endInsertRows();
}

void Combination_ModelPrivate::OnSourceRowsAboutToBeRemoved(QAbstractItemModel *pModel, const QModelIndex &parent,
                                                            int iStart, int iEnd)
{
    if (!isJoined(pModel) || iStart < 0 || iEnd < iStart)
        return;
    // The parent gets its record now, while it counts the rows that leave: a slot after this one may map them.
    MappingParam *pMapping = FindMapping(parent, pModel, true);
    if (!pMapping || pMapping->m_iGapCount > 0)
        return;
    const int iLast = std::min(iEnd, pMapping->m_iRowCount - 1);
    if (iStart > iLast)
        return;
    // The rows leave the proxy now; the source renumbers its rows when it has removed them.
    const bool bShown = IsShown(pMapping);
    const int iOffset = pMapping->m_iRowOffset;
    if (bShown)
        q->beginRemoveRows(ProxyParentOf(pMapping), iStart + iOffset, iLast + iOffset);
    const MappingList gone = TakeChildren(pMapping, iStart, iLast);
    pMapping->m_iGapFirst = iStart;
    pMapping->m_iGapCount = iLast - iStart + 1;
    pMapping->m_iRowCount -= pMapping->m_iGapCount;
    if (!pMapping->m_pParent)
        UpdateTopOffsets();
    if (bShown)
        q->endRemoveRows();
}

void Combination_ModelPrivate::OnSourceRowsRemoved(QAbstractItemModel *pModel, const QModelIndex &parent, int iStart,
                                                   int)
{
    if (!isJoined(pModel))
        return;
    MappingParam *pMapping = FindMapping(parent, pModel, false);
    if (!pMapping || pMapping->m_iGapCount == 0 || pMapping->m_iGapFirst != iStart)
        return;
    const int iCount = pMapping->m_iGapCount;
    pMapping->clearGap();
    ShiftChildren(pMapping, iStart + iCount, -iCount);
    MappingParam *pParent = pMapping->m_pParent;
    if (pMapping->m_iRowCount > 0 || !pParent)
        return;
    // An emptied parent is a leaf again and loses its record.
    auto &siblings = pParent->m_vecMappedChildren;
    siblings.erase(std::find_if(siblings.begin(), siblings.end(),
                                [pMapping](const std::unique_ptr<MappingParam> &p) { return p.get() == pMapping; }));
}

void Combination_ModelPrivate::topRowChanged()
{
    const int iColumns = q->columnCount();
    if (m_bTopRow && iColumns > 0)
        emit q->dataChanged(q->index(0, 0), q->index(0, iColumns - 1));
}

void Combination_ModelPrivate::OnRootDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // Only the root model's cell (0, 0) is shown, in every column of the top row.
    if (topLeft.isValid() && bottomRight.isValid() && !topLeft.parent().isValid() && topLeft.row() == 0
        && topLeft.column() == 0)
        topRowChanged();
}

void Combination_ModelPrivate::OnRootHeaderDataChanged(Qt::Orientation enumOrientation, int iStart, int iEnd)
{
    emit q->headerDataChanged(enumOrientation, iStart, iEnd);
}

void Combination_ModelPrivate::OnRootRowsAboutToBeInserted(const QModelIndex &parent, int, int)
{
    // The first root row turns the joined rows into its children: the whole tree changes shape.
    if (parent.isValid() || m_bTopRow || m_bRootResetting)
        return;
    m_bRootResetting = true;
    q->beginResetModel();
}

void Combination_ModelPrivate::OnRootRowsInserted(const QModelIndex &parent, int iStart, int)
{
    if (parent.isValid())
        return;
    if (m_bRootResetting)
        endRootReset();
    else if (iStart == 0)
        topRowChanged();
}

void Combination_ModelPrivate::OnRootRowsAboutToBeRemoved(const QModelIndex &parent, int, int)
{
    if (parent.isValid() || !m_bTopRow || m_bRootResetting)
        return;
    m_bRootResetting = true;
    q->beginResetModel();
    OnClearMapping();
}

void Combination_ModelPrivate::OnRootRowsRemoved(const QModelIndex &parent, int, int)
{
    if (!parent.isValid() && m_bRootResetting)
        endRootReset();
}

void Combination_ModelPrivate::OnRootAboutToBeReset()
{
    if (m_bRootResetting)
        return;
    m_bRootResetting = true;
    q->beginResetModel();
}

void Combination_ModelPrivate::OnRootReset()
{
    if (m_bRootResetting)
        endRootReset();
}

void Combination_ModelPrivate::endRootReset()
{
    m_bTopRow = GetRootModel()->hasChildren();
    m_bRootResetting = false;
    q->endResetModel();
}

void Combination_ModelPrivate::OnRootModelDestroyed(QObject *pObject)
{
    if (!pObject || pObject != m_pRootObject)
        return;
    qWarning("---CCombination_ModelPrivate::OnRootModelDestroyed---");
    if (!m_bRootResetting)
        q->beginResetModel();
    if (m_bTopRow)
        OnClearMapping();
    disconnect(pObject, nullptr, this, nullptr);
    m_pRootObject = nullptr;
    if (m_pRootModel && !m_bRootDestroyed) {
        m_bRootDestroyed = true;
        m_pRootModel = nullptr;
    } else {
        m_pFallbackRoot = nullptr;
    }
    m_bTopRow = false;
    m_bRootResetting = false;
    q->endResetModel();
}

} // namespace vorel
