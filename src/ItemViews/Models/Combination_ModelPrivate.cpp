/*
 * Keeps the tree of records that translates rows between the proxy and its sub-models. There is
 * one top record per sub-model, in joined order and with a row offset, and below it a record for
 * each source parent visited so far, sorted by source row and column. Proxy indexes hold the
 * addresses of records, so a record must outlive the indexes that name it. connectModel() routes
 * the signals of a sub-model to handlers that keep the records current, and UpdateTopOffsets()
 * must run whenever a top record changes its row count or place.
 */
#include "ItemViews/Models/Combination_ModelPrivate.h"

#include <vorel/ItemViews/Combination_Model.h>

#include <QStandardItemModel>

#include <algorithm>

namespace vorel {
namespace {

using MappingParam = Combination_ModelPrivate::MappingParam;

// Orders by row, then column: (2, 1) comes before (2, 3), and that before (3, 0). Searching for
// (row, 0) therefore finds the first record of that row or of a later one.
bool keyBefore(const std::unique_ptr<MappingParam> &pChild, std::pair<int, int> key)
{
    return std::make_pair(pChild->m_iSourceRow, pChild->m_iSourceColumn) < key;
}

} // namespace

// Turns a source row into a position among the rows the record counts, or -1. The gap is a run of
// source rows that are left out. With a gap of 3 rows from row 2 and a row count of 4, source row
// 1 is position 1, row 3 gives -1, row 5 is position 2, and row 7 would be position 4, which is
// out of range.
int Combination_ModelPrivate::MappingParam::positionOf(int iSourceRow) const
{
    int iPosition = iSourceRow;
    if (m_iGapCount > 0 && iSourceRow >= m_iGapFirst) {
        if (iSourceRow < m_iGapFirst + m_iGapCount)
            return -1;
        iPosition -= m_iGapCount;
    }
    return iPosition >= 0 && iPosition < m_iRowCount ? iPosition : -1;
}

Combination_ModelPrivate::Combination_ModelPrivate(Combination_Model *pModel)
    : q(pModel)
{}

Combination_ModelPrivate::~Combination_ModelPrivate() = default;

QAbstractItemModel *Combination_ModelPrivate::GetRootModel()
{
    // After the root's destruction its pointer may still be set, so the flag is checked as well.
    if (m_pRootModel && !m_bRootDestroyed)
        return m_pRootModel;
    if (!m_pFallbackRoot) {
        m_pFallbackRoot = new QStandardItemModel(q);
        m_bTopRow = false;
        ConnectRoot(m_pFallbackRoot);
    }
    return m_pFallbackRoot;
}

void Combination_ModelPrivate::ConnectRoot(QAbstractItemModel *pRoot)
{
    using M = QAbstractItemModel;
    using P = Combination_ModelPrivate;
    connect(pRoot, &M::dataChanged, this, &P::OnRootDataChanged);
    connect(pRoot, &M::headerDataChanged, this, &P::OnRootHeaderDataChanged);
    connect(pRoot, &M::rowsAboutToBeInserted, this, &P::OnRootRowsAboutToBeInserted);
    connect(pRoot, &M::rowsInserted, this, &P::OnRootRowsInserted);
    connect(pRoot, &M::rowsAboutToBeRemoved, this, &P::OnRootRowsAboutToBeRemoved);
    connect(pRoot, &M::rowsRemoved, this, &P::OnRootRowsRemoved);
    connect(pRoot, &M::modelAboutToBeReset, this, &P::OnRootAboutToBeReset);
    connect(pRoot, &M::modelReset, this, &P::OnRootReset);
    connect(pRoot, &QObject::destroyed, this, &P::OnRootModelDestroyed);
    // The proxy's columns are the root model's: announce its top-level column changes as the proxy's.
    connect(pRoot, &M::columnsAboutToBeInserted, this, [this](const QModelIndex &parent, int iFirst, int iLast) {
        // Only top-level columns of the root are columns of the proxy. The begin call has to come
        // from the signal before the change, because columnCount() asks the root directly and
        // gives the new number as soon as the root has changed.
        if (!parent.isValid())
            q->beginInsertColumns({}, iFirst, iLast);
    });
    connect(pRoot, &M::columnsInserted, this, [this](const QModelIndex &parent) {
        if (!parent.isValid())
            q->endInsertColumns();
    });
    connect(pRoot, &M::columnsAboutToBeRemoved, this, [this](const QModelIndex &parent, int iFirst, int iLast) {
        if (!parent.isValid())
            q->beginRemoveColumns({}, iFirst, iLast);
    });
    connect(pRoot, &M::columnsRemoved, this, [this](const QModelIndex &parent) {
        if (!parent.isValid())
            q->endRemoveColumns();
    });
    // Kept as a plain QObject so that the proxy's destructor can disconnect whichever root was
    // connected last.
    m_pRootObject = pRoot;
    m_bTopRow = pRoot->hasChildren();
}

QModelIndex Combination_ModelPrivate::TopParent() const
{
    // The parent under which all joined rows are announced: the top row if there is one, otherwise
    // the invisible root.
    return m_bTopRow ? q->createIndex(0, 0, nullptr) : QModelIndex();
}

int Combination_ModelPrivate::IndexOfModel(const QObject *pModel) const
{
    for (int i = 0; i < int(m_vecTopMappings.size()); ++i) {
        // Compares addresses only and calls nothing on the model, so it also works with the bare
        // QObject that destroyed() delivers.
        if (m_vecTopMappings[i]->m_pObject == pModel)
            return i;
    }
    return -1;
}

Combination_ModelPrivate::MappingParam *Combination_ModelPrivate::TopMapping(const QObject *pModel) const
{
    const int i = IndexOfModel(pModel);
    return i < 0 ? nullptr : m_vecTopMappings[i].get();
}

// Finds the record for the rows under a source parent by walking down from the sub-model's top
// record. Without bCreate, null can simply mean that the parent was not visited yet; with it, each
// missing record on the way is made.
Combination_ModelPrivate::MappingParam *
Combination_ModelPrivate::FindMapping(const QModelIndex &sourceParent, const QAbstractItemModel *pModel, bool bCreate)
{
    MappingParam *pMapping = pModel == m_pRemovingModel ? nullptr : TopMapping(pModel);
    if (!pMapping || !sourceParent.isValid())
        return pMapping;
    QModelIndexList path; // from the source parent up to the sub-model's top level
    for (QModelIndex ancestor = sourceParent; ancestor.isValid(); ancestor = ancestor.parent())
        path << ancestor;
    // The path was collected from the bottom up, so it is read backwards. For a parent at row 2
    // below row 5, the record of row 5 is looked up first and that of row 2 among its children.
    for (auto it = path.crbegin(); it != path.crend() && pMapping; ++it) {
        auto &children = pMapping->m_vecMappedChildren;
        const auto key = std::make_pair(it->row(), it->column());
        const auto pos = std::lower_bound(children.begin(), children.end(), key, keyBefore);
        if (pos != children.end() && (*pos)->m_iSourceRow == key.first && (*pos)->m_iSourceColumn == key.second) {
            pMapping = pos->get();
            continue;
        }
        // A row in the gap or a column beyond the recorded width has no place in the proxy, so no
        // record may be made for it.
        if (!bCreate || pMapping->positionOf(key.first) < 0 || key.second >= pMapping->m_iColumnCount)
            return nullptr;
        auto pChild = std::make_unique<MappingParam>();
        pChild->m_pModel = pMapping->m_pModel;
        pChild->m_pObject = pMapping->m_pObject;
        pChild->m_pParent = pMapping;
        pChild->m_iSourceRow = key.first;
        pChild->m_iSourceColumn = key.second;
        pChild->m_miSourceParent = *it;
        pChild->m_iRowCount = pModel->rowCount(*it);
        pChild->m_iColumnCount = pModel->columnCount(*it);
        pChild->m_uMade = ++m_uRecordsMade;
        // Inserting at the position just searched keeps the children sorted. Only the owning
        // pointers move in the list; the records stay at their addresses, which proxy indexes rely
        // on.
        pMapping = children.insert(pos, std::move(pChild))->get();
    }
    return pMapping;
}

Combination_ModelPrivate::MappingParam *Combination_ModelPrivate::ChildMapping(MappingParam *pParent, int iProxyRow,
                                                                               int iColumn, bool bCreate)
{
    // Columns are the same on both sides, so only the row is translated. Children are filed under
    // source rows, which do not change when the sub-model's offset does.
    const QModelIndex sourceParent = SourceIndex(pParent, iProxyRow, iColumn);
    if (!sourceParent.isValid())
        return nullptr;
    auto &children = pParent->m_vecMappedChildren;
    const auto key = std::make_pair(sourceParent.row(), iColumn);
    const auto pos = std::lower_bound(children.begin(), children.end(), key, keyBefore);
    if (pos != children.end() && (*pos)->m_iSourceRow == key.first && (*pos)->m_iSourceColumn == iColumn)
        return pos->get();
    // Leaves get no record, so that flat rows cost nothing.
    if (!bCreate || !pParent->m_pModel->hasChildren(sourceParent))
        return nullptr;
    return FindMapping(sourceParent, pParent->m_pModel, true);
}

Combination_ModelPrivate::MappingParam *Combination_ModelPrivate::ModelOfJoinedRow(int iRow) const
{
    // Rejecting rows past the end matters, as the search below would otherwise assign them to the
    // last sub-model.
    if (iRow < 0 || iRow >= m_iJoinedRows)
        return nullptr;
    // The last sub-model that starts at or before the row: empty ones share the offset of the next.
    const auto after = std::upper_bound(
        m_vecTopMappings.begin(), m_vecTopMappings.end(), iRow,
        [](int iValue, const std::unique_ptr<MappingParam> &pTop) { return iValue < pTop->m_iRowOffset; });
    // With 3, 0 and 2 rows the offsets are 0, 3 and 3. Row 2 stops at the second record and steps
    // back to the first; row 3 runs to the end and steps back to the third, past the empty one.
    return after == m_vecTopMappings.begin() ? nullptr : std::prev(after)->get();
}

int Combination_ModelPrivate::GetBeginRow(int iPosition) const
{
    // The position after the last sub-model is valid and means appending.
    if (iPosition >= int(m_vecTopMappings.size()))
        return m_iJoinedRows;
    return m_vecTopMappings[iPosition]->m_iRowOffset;
}

void Combination_ModelPrivate::UpdateTopOffsets()
{
    // Positions run through the list in order, so this has to follow each insertion, removal or
    // new row count, before joined rows are looked up again.
    int iSum = 0;
    for (const auto &pTop : m_vecTopMappings) {
        pTop->m_iRowOffset = iSum;
        iSum += pTop->m_iRowCount;
    }
    m_iJoinedRows = iSum;
}

bool Combination_ModelPrivate::IsShown(const MappingParam *pMapping) const
{
    // A record can exist while one of its ancestors lies in a gap or beyond the recorded columns.
    // An index made from it would have no valid chain of parents, so each level up to the top
    // record is checked.
    for (; pMapping->m_pParent; pMapping = pMapping->m_pParent) {
        const MappingParam *pParent = pMapping->m_pParent;
        if (pParent->positionOf(pMapping->m_iSourceRow) < 0 || pMapping->m_iSourceColumn >= pParent->m_iColumnCount)
            return false;
    }
    return true;
}

// Renumbers the records from iFromRow on. The same delta for the whole tail keeps the order,
// provided that no records remain in rows the tail moves into: with -2 from row 5, rows 5 and 7
// become 3 and 5, so records of rows 3 and 4 must have been taken out first.
void Combination_ModelPrivate::ShiftChildren(MappingParam *pMapping, int iFromRow, int iDelta)
{
    auto &children = pMapping->m_vecMappedChildren;
    auto it = std::lower_bound(children.begin(), children.end(), std::make_pair(iFromRow, 0), keyBefore);
    for (; it != children.end(); ++it) {
        MappingParam &child = **it;
        child.m_iSourceRow += iDelta;
        // Asks the model with the new row number, so the model must already have made its change.
        child.m_miSourceParent =
            child.m_pModel->index(child.m_iSourceRow, child.m_iSourceColumn, pMapping->m_miSourceParent);
    }
}

// Hands over the records of rows iFirstRow to iLastRow, both included, together with their
// subtrees. The caller owns them from then on and must not free them while persistent indexes
// still name them; dropRecords() deals with those indexes.
Combination_ModelPrivate::MappingList Combination_ModelPrivate::TakeChildren(MappingParam *pMapping, int iFirstRow,
                                                                             int iLastRow)
{
    auto &children = pMapping->m_vecMappedChildren;
    const auto first = std::lower_bound(children.begin(), children.end(), std::make_pair(iFirstRow, 0), keyBefore);
    const auto last = std::lower_bound(first, children.end(), std::make_pair(iLastRow + 1, 0), keyBefore);
    MappingList taken(std::make_move_iterator(first), std::make_move_iterator(last));
    // The entries are empty after the move and must go at once, since keyBefore() dereferences
    // each entry it meets.
    children.erase(first, last);
    return taken;
}

QModelIndex Combination_ModelPrivate::SourceIndex(const MappingParam *pMapping, int iProxyRow, int iColumn) const
{
    // With an offset of 4, proxy row 6 is position 2, and sourceRowOf() then allows for the gap.
    // Detached records and the model in m_pRemovingModel give an invalid index before any call
    // reaches a model.
    const int iPosition = iProxyRow - pMapping->m_iRowOffset;
    if (iPosition < 0 || iPosition >= pMapping->m_iRowCount || iColumn < 0 || iColumn >= pMapping->m_iColumnCount
        || !pMapping->m_pModel || pMapping->m_pModel == m_pRemovingModel)
        return {};
    return pMapping->m_pModel->index(pMapping->sourceRowOf(iPosition), iColumn, pMapping->m_miSourceParent);
}

QModelIndex Combination_ModelPrivate::ProxyToSource(const QModelIndex &proxyIndex, bool bTopRowIsRoot)
{
    if (!proxyIndex.isValid())
        return {};
    if (proxyIndex.model() != q) {
        qWarning("CCombinationModel: index from wrong model passed to ProxyToSource");
        return {};
    }
    const MappingParam *pMapping = MappingOf(proxyIndex);
    // The top row stands for no sub-model cell. The caller chooses whether it maps to the root's
    // cell or to nothing.
    if (!pMapping)
        return bTopRowIsRoot ? GetRootModel()->index(proxyIndex.row(), proxyIndex.column()) : QModelIndex();
    return SourceIndex(pMapping, proxyIndex.row(), proxyIndex.column());
}

QModelIndex Combination_ModelPrivate::SourceToProxy(const QModelIndex &sourceIndex)
{
    // An invalid source index stands for the parent of top-level rows, whose counterpart is the
    // top row.
    if (!sourceIndex.isValid())
        return HasTopRow() ? TopParent() : QModelIndex();
    if (sourceIndex.model() == m_pRemovingModel)
        return {};
    // Makes missing records on the way, so a cell that no view has opened yet can be mapped too.
    MappingParam *pMapping = FindMapping(sourceIndex.parent(), sourceIndex.model(), true);
    if (!pMapping || !IsShown(pMapping))
        return {};
    const int iPosition = pMapping->positionOf(sourceIndex.row());
    if (iPosition < 0 || sourceIndex.column() >= pMapping->m_iColumnCount)
        return {};
    return q->createIndex(iPosition + pMapping->m_iRowOffset, sourceIndex.column(), pMapping);
}

// Works from the records alone, so it still answers for detached records and for a model that is
// being destroyed. A parent row inside the gap has no number in the proxy and gives an invalid
// index.
QModelIndex Combination_ModelPrivate::ProxyParentOf(const MappingParam *pMapping) const
{
    const MappingParam *pParent = pMapping->m_pParent;
    if (!pParent)
        return TopParent();
    const int iPosition = pParent->positionOf(pMapping->m_iSourceRow);
    if (iPosition < 0)
        return {};
    return q->createIndex(iPosition + pParent->m_iRowOffset, pMapping->m_iSourceColumn,
                          const_cast<MappingParam *>(pParent));
}

bool Combination_ModelPrivate::InsertModel(int iPosition, QAbstractItemModel *pModel)
{
    // A model can be joined only once, because records are found by its address. Without any
    // columns in the root nothing is joined.
    if (iPosition < 0 || iPosition > m_vecModels.size() || !pModel || m_vecModels.contains(pModel)
        || q->columnCount() == 0)
        return false;
    const int iBegin = GetBeginRow(iPosition);
    auto pTop = std::make_unique<MappingParam>();
    pTop->m_pModel = pModel;
    pTop->m_pObject = pModel;
    pTop->m_iColumnCount = pModel->columnCount();
    pTop->m_iRowOffset = iBegin;
    MappingParam *pMapping = pTop.get();

    // Counted before the announcement and reused throughout, so that the announced range and the
    // record agree: 2 rows beginning at 3 are announced as 3 to 4. An empty model is joined
    // without row signals.
    const int iRows = pModel->rowCount();
    if (iRows > 0)
        q->beginInsertRows(TopParent(), iBegin, iBegin + iRows - 1);
    // Both lists are indexed by the same position and must change together.
    m_vecModels.insert(iPosition, pModel);
    m_vecTopMappings.insert(m_vecTopMappings.begin() + iPosition, std::move(pTop));
    connectModel(pModel);
    pMapping->m_iRowCount = iRows;
    UpdateTopOffsets();
    if (iRows > 0)
        q->endInsertRows();
    return true;
}

void Combination_ModelPrivate::RemoveModelAt(int iPosition)
{
    // Comes first, because closing an open layout change may emit layoutChanged, which must not
    // fall between the begin and end of the row removal.
    dropRelayoutOf(m_vecModels[iPosition]);
    MappingParam *pTop = m_vecTopMappings[iPosition].get();
    const int iRows = pTop->m_iRowCount;
    // Only the records are used from here on: the model may be half destroyed.
    if (iRows > 0)
        q->beginRemoveRows(TopParent(), pTop->m_iRowOffset, pTop->m_iRowOffset + iRows - 1);
    disconnect(pTop->m_pObject, nullptr, this, nullptr);
    // Holds the record until the function returns: persistent indexes name it until
    // endRemoveRows() has invalidated them.
    std::unique_ptr<MappingParam> pOwned = std::move(m_vecTopMappings[iPosition]);
    m_vecTopMappings.erase(m_vecTopMappings.begin() + iPosition);
    m_vecModels.remove(iPosition);
    UpdateTopOffsets();
    if (iRows > 0)
        q->endRemoveRows();
}

// Drops all records without announcing any row, which makes every index that names one unusable.
// It therefore belongs inside a model reset or the proxy's destruction.
void Combination_ModelPrivate::OnClearMapping()
{
    for (const auto &pTop : m_vecTopMappings)
        disconnect(pTop->m_pObject, nullptr, this, nullptr);
    m_vecTopMappings.clear();
    m_vecModels.clear();
    m_iJoinedRows = 0;
    // The mapping is cleared inside a reset, which also ends any layout change that was open.
    m_vecOpenRelayouts.clear();
    m_vecColumnChanges.clear();
    m_listRelayoutFrom.clear();
    m_vecRelayoutPlaces.clear();
    m_vecDetached.clear();
    m_vecInsertions.clear();
}

void Combination_ModelPrivate::connectModel(QAbstractItemModel *pModel)
{
    using M = QAbstractItemModel;
    using P = Combination_ModelPrivate;
    using RangeHandler = void (P::*)(QAbstractItemModel *, const QModelIndex &, int, int);
    using PlainHandler = void (P::*)(QAbstractItemModel *);
    // Binds the model to the handler, since the range signals carry only a parent, which is
    // invalid for top-level rows and so does not tell whose rows changed.
    const auto range = [this, pModel](RangeHandler handler) {
        return [this, pModel, handler](const QModelIndex &parent, int iFirst, int iLast) {
            (this->*handler)(pModel, parent, iFirst, iLast);
        };
    };
    const auto plain = [this, pModel](PlainHandler handler) {
        return [this, pModel, handler] { (this->*handler)(pModel); };
    };
    // The list of roles is not passed on, so the handler only learns which cells changed.
    connect(pModel, &M::dataChanged, this, [this, pModel](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
        OnSourceDataChanged(pModel, topLeft, bottomRight);
    });
    connect(pModel, &M::rowsAboutToBeInserted, this, range(&P::OnSourceRowsAboutToBeInserted));
    connect(pModel, &M::rowsInserted, this, range(&P::OnSourceRowsInserted));
    connect(pModel, &M::columnsAboutToBeInserted, this, range(&P::OnSourceColumnsAboutToBeInserted));
    connect(pModel, &M::columnsInserted, this, range(&P::OnSourceColumnsInserted));
    connect(pModel, &M::rowsAboutToBeRemoved, this, range(&P::OnSourceRowsAboutToBeRemoved));
    connect(pModel, &M::rowsRemoved, this, range(&P::OnSourceRowsRemoved));
    connect(pModel, &M::columnsAboutToBeRemoved, this, range(&P::OnSourceColumnsAboutToBeRemoved));
    connect(pModel, &M::columnsRemoved, this, range(&P::OnSourceColumnsRemoved));
    connect(pModel, &M::layoutAboutToBeChanged, this, plain(&P::OnSourceLayoutAboutToBeChanged));
    connect(pModel, &M::layoutChanged, this, plain(&P::OnSourceLayoutChanged));
    // A move renumbers rows as a layout change does.
    connect(pModel, &M::rowsAboutToBeMoved, this, plain(&P::OnSourceLayoutAboutToBeChanged));
    connect(pModel, &M::rowsMoved, this, plain(&P::OnSourceLayoutChanged));
    connect(pModel, &M::columnsAboutToBeMoved, this, plain(&P::OnSourceLayoutAboutToBeChanged));
    connect(pModel, &M::columnsMoved, this, plain(&P::OnSourceLayoutChanged));
    connect(pModel, &M::modelAboutToBeReset, this, plain(&P::OnSourceAboutToBeReset));
    connect(pModel, &M::modelReset, this, plain(&P::OnSourceReset));
    // All connections use this object as receiver, so a single disconnect() call per model ends
    // them.
    connect(pModel, &QObject::destroyed, this, &P::OnSourceModelDestroyed);
}

bool Combination_ModelPrivate::isJoined(const QAbstractItemModel *pModel) const
{
    // False for the model in m_pRemovingModel even while its top record is still in the list.
    return pModel != m_pRemovingModel && TopMapping(pModel);
}

} // namespace vorel
