#include "ItemViews/Models/Combination_ModelPrivate.h"

#include <vorel/ItemViews/Combination_Model.h>

#include <algorithm>

namespace vorel {
namespace {

using MappingParam = Combination_ModelPrivate::MappingParam;

// A record taken out of the tree keeps answering parent() for the persistent indexes that name it, but no longer
// reaches its model: the items it was made for may be gone.
void detach(MappingParam &mapping)
{
    mapping.m_pModel = nullptr;
    for (const auto &pChild : mapping.m_vecMappedChildren)
        detach(*pChild);
}

bool hasChildrenFrom(const MappingParam &mapping, int iColumn)
{
    const auto &children = mapping.m_vecMappedChildren;
    return std::any_of(children.begin(), children.end(), [iColumn](const std::unique_ptr<MappingParam> &pChild) {
        return pChild->m_iSourceColumn >= iColumn;
    });
}

} // namespace

void Combination_ModelPrivate::OnSourceLayoutAboutToBeChanged(QAbstractItemModel *pModel)
{
    if (isJoined(pModel))
        beginRelayout(pModel);
}

void Combination_ModelPrivate::OnSourceLayoutChanged(QAbstractItemModel *pModel)
{
    endRelayout(pModel);
}

void Combination_ModelPrivate::beginRelayout(QAbstractItemModel *pModel)
{
    const auto open = std::find_if(m_vecOpenRelayouts.begin(), m_vecOpenRelayouts.end(),
                                   [pModel](const OpenRelayout &relayout) { return relayout.pModel == pModel; });
    if (open != m_vecOpenRelayouts.end()) {
        ++open->iDepth;
        return;
    }
    const bool bFirst = m_vecOpenRelayouts.empty();
    m_vecOpenRelayouts.push_back({pModel, 1});
    if (!bFirst)
        return;
    emit q->layoutAboutToBeChanged();
    // After the signal, so that the persistent indexes that views make now are kept as well.
    saveRelayoutPlaces();
}

void Combination_ModelPrivate::saveRelayoutPlaces()
{
    // Every sub-model's: the rows of those that follow move when a sub-model's row count changes.
    const QModelIndexList persistent = q->persistentIndexList();
    for (const QModelIndex &index : persistent) {
        const MappingParam *pMapping = MappingOf(index);
        if (!pMapping || !pMapping->m_pModel || pMapping->m_iColumnCount == 0)
            continue;
        // A proxy column beyond the sub-model's own stays where it is, beside the row's first cell.
        const bool bOwnColumn = index.column() < pMapping->m_iColumnCount;
        SavedPlace place{{}, bOwnColumn ? -1 : index.column()};
        for (QModelIndex source = SourceIndex(pMapping, index.row(), bOwnColumn ? index.column() : 0); source.isValid();
             source = source.parent())
            place.path.emplace_back(source);
        std::reverse(place.path.begin(), place.path.end());
        m_listRelayoutFrom << index;
        m_vecRelayoutPlaces.push_back(std::move(place));
    }
}

QModelIndex Combination_ModelPrivate::sourceOf(const SavedPlace &place) const
{
    if (place.path.empty() || place.path.front().model() == m_pRemovingModel)
        return {};
    // Each step is compared with the index its parent gives now, never asked anything itself.
    QModelIndex source;
    for (const QPersistentModelIndex &step : place.path) {
        const QModelIndex now = step.isValid() ? step.model()->index(step.row(), step.column(), source) : QModelIndex();
        if (!now.isValid() || step != now)
            return {};
        source = now;
    }
    return source;
}

void Combination_ModelPrivate::endRelayout(QAbstractItemModel *pModel)
{
    const auto open = std::find_if(m_vecOpenRelayouts.begin(), m_vecOpenRelayouts.end(),
                                   [pModel](const OpenRelayout &relayout) { return relayout.pModel == pModel; });
    if (open == m_vecOpenRelayouts.end() || --open->iDepth > 0)
        return;
    m_vecOpenRelayouts.erase(open);
    if (MappingParam *pTop = TopMapping(pModel)) {
        for (auto &pChild : pTop->m_vecMappedChildren) {
            detach(*pChild);
            m_vecDetached.push_back(std::move(pChild));
        }
        pTop->m_vecMappedChildren.clear();
        pTop->clearGap();
        pTop->m_iRowCount = pModel->rowCount();
        pTop->m_iColumnCount = pModel->columnCount();
        UpdateTopOffsets();
    }
    if (m_vecOpenRelayouts.empty())
        finishRelayout();
}

void Combination_ModelPrivate::finishRelayout()
{
    const int iColumns = q->columnCount();
    QModelIndexList to;
    to.reserve(int(m_vecRelayoutPlaces.size()));
    for (const SavedPlace &place : m_vecRelayoutPlaces) {
        const QModelIndex source = sourceOf(place);
        QModelIndex proxy = source.isValid() ? SourceToProxy(source) : QModelIndex();
        if (proxy.isValid() && place.iColumn >= 0)
            proxy = place.iColumn < iColumns ? q->createIndex(proxy.row(), place.iColumn, proxy.internalPointer())
                                             : QModelIndex();
        to << proxy;
    }
    q->changePersistentIndexList(m_listRelayoutFrom, to);
    // Indexes made while the layout changed were not saved and cannot be mapped any more.
    const QModelIndexList persistent = q->persistentIndexList();
    for (const QModelIndex &index : persistent) {
        const MappingParam *pMapping = MappingOf(index);
        if (pMapping && !pMapping->m_pModel)
            q->changePersistentIndex(index, {});
    }
    m_listRelayoutFrom.clear();
    m_vecRelayoutPlaces.clear();
    m_vecDetached.clear();
    emit q->layoutChanged();
}

void Combination_ModelPrivate::dropRelayoutOf(const QAbstractItemModel *pModel)
{
    m_vecColumnChanges.erase(std::remove_if(m_vecColumnChanges.begin(), m_vecColumnChanges.end(),
                                            [pModel](const auto &change) { return change.first == pModel; }),
                             m_vecColumnChanges.end());
    m_vecInsertions.erase(
        std::remove_if(m_vecInsertions.begin(), m_vecInsertions.end(),
                       [pModel](const PendingInsertion &insertion) { return insertion.pModel == pModel; }),
        m_vecInsertions.end());
    const auto open = std::find_if(m_vecOpenRelayouts.begin(), m_vecOpenRelayouts.end(),
                                   [pModel](const OpenRelayout &relayout) { return relayout.pModel == pModel; });
    if (open == m_vecOpenRelayouts.end())
        return;
    m_vecOpenRelayouts.erase(open);
    if (m_vecOpenRelayouts.empty())
        finishRelayout();
}

void Combination_ModelPrivate::dropRecords(MappingList records)
{
    if (records.empty())
        return;
    for (const auto &pRecord : records)
        detach(*pRecord);
    // An open layout change maps or drops the indexes that name them when it ends.
    if (isRelayouting()) {
        std::move(records.begin(), records.end(), std::back_inserter(m_vecDetached));
        return;
    }
    const QModelIndexList persistent = q->persistentIndexList();
    for (const QModelIndex &index : persistent) {
        const MappingParam *pMapping = MappingOf(index);
        if (pMapping && !pMapping->m_pModel)
            q->changePersistentIndex(index, {});
    }
}

void Combination_ModelPrivate::OnSourceColumnsAboutToBeInserted(QAbstractItemModel *pModel, const QModelIndex &parent,
                                                                int iStart, int)
{
    beginColumnChange(pModel, parent, iStart, true);
}

void Combination_ModelPrivate::OnSourceColumnsInserted(QAbstractItemModel *pModel, const QModelIndex &parent,
                                                       int iStart, int)
{
    endColumnChange(pModel, parent, iStart);
}

void Combination_ModelPrivate::OnSourceColumnsAboutToBeRemoved(QAbstractItemModel *pModel, const QModelIndex &parent,
                                                               int iStart, int)
{
    beginColumnChange(pModel, parent, iStart, false);
}

void Combination_ModelPrivate::OnSourceColumnsRemoved(QAbstractItemModel *pModel, const QModelIndex &parent, int iStart,
                                                      int)
{
    endColumnChange(pModel, parent, iStart);
}

void Combination_ModelPrivate::beginColumnChange(QAbstractItemModel *pModel, const QModelIndex &parent, int iStart,
                                                 bool bCreate)
{
    // Cells of the parent move to other columns, or go: a layout change that begins while the items still stand
    // where the records say lets persistent indexes follow their cells, and gives up records of parents in the
    // columns that move, which would name the wrong cells afterwards, or deleted ones.
    if (!isJoined(pModel))
        return;
    const MappingParam *pMapping = FindMapping(parent, pModel, bCreate);
    const bool bRelayout = pMapping && (pMapping->m_iRowCount > 0 || hasChildrenFrom(*pMapping, iStart));
    m_vecColumnChanges.emplace_back(pModel, bRelayout);
    if (bRelayout)
        beginRelayout(pModel);
}

void Combination_ModelPrivate::endColumnChange(QAbstractItemModel *pModel, const QModelIndex &parent, int iStart)
{
    const auto change = std::find_if(m_vecColumnChanges.rbegin(), m_vecColumnChanges.rend(),
                                     [pModel](const auto &entry) { return entry.first == pModel; });
    if (change != m_vecColumnChanges.rend()) {
        const bool bRelayout = change->second;
        m_vecColumnChanges.erase(std::next(change).base());
        if (bRelayout) {
            endRelayout(pModel);
            return;
        }
    }
    columnsChanged(pModel, parent, iStart);
}

void Combination_ModelPrivate::columnsChanged(QAbstractItemModel *pModel, const QModelIndex &parent, int iStart)
{
    // The proxy's columns are the root model's: a sub-model's new or lost columns only change what its cells
    // show, unless a parent stands in a column that moved.
    if (!isJoined(pModel))
        return;
    MappingParam *pMapping = FindMapping(parent, pModel, false);
    if (!pMapping)
        return;
    if (hasChildrenFrom(*pMapping, iStart)) {
        beginRelayout(pModel);
        endRelayout(pModel);
        return;
    }
    pMapping->m_iColumnCount = pModel->columnCount(parent);
    const int iColumns = q->columnCount();
    // A layout change that is open repaints everything when it ends.
    if (pMapping->m_iRowCount == 0 || iStart >= iColumns || !IsShown(pMapping) || isRelayouting())
        return;
    const int iOffset = pMapping->m_iRowOffset;
    emit q->dataChanged(q->createIndex(iOffset, iStart, pMapping),
                        q->createIndex(iOffset + pMapping->m_iRowCount - 1, iColumns - 1, pMapping));
}

} // namespace vorel
