#include <vorel/ItemViews/TreeView.h>

#include "ItemViews/Core/CheckTally.h"
#include "ItemViews/Core/ColumnWalk.h"

#include <QPointer>
#include <QStandardItemModel>

#include <typeinfo>
#include <vector>

namespace vorel {

using detail::checkStateOf;

namespace {

// Expanding and collapsing signal the host, whose slots may change the model, set another one or delete the
// view; the walk then stops or leaves out what went away.
void applyToSubtree(TreeView &view, const QModelIndex &root, void (QTreeView::*apply)(const QModelIndex &))
{
    const QPointer<TreeView> guard(&view);
    const QPointer<QAbstractItemModel> pModel = view.model();
    const auto stillOn = [&] { return guard && pModel && view.model() == pModel; };
    const QPersistentModelIndex start(root);
    if (root.isValid()) {
        (view.*apply)(root);
        if (!stillOn() || !start.isValid())
            return;
    }
    detail::walkPreOrder<QPersistentModelIndex>(*pModel, start, [&](const QModelIndex &node) {
        (view.*apply)(node);
        return stillOn();
    });
}

// LaysOutLikeWalk() for a plain item model, read from its items: such a model fetches nothing, and a node has
// children where its item says so. A large tree lies scattered in memory, and the item calls are few enough
// that the processor fetches several children at once.
bool standardTreeLaysOutLikeWalk(const QTreeView &view, const QStandardItemModel &model)
{
    const QStandardItem *pRoot = model.invisibleRootItem();
    if (pRoot->rowCount() > 0 && !pRoot->hasChildren())
        return false;
    std::vector<std::pair<const QStandardItem *, QModelIndex>> pending{{pRoot, QModelIndex()}};
    std::vector<int> childRows;
    while (!pending.empty()) {
        const auto [pParent, parent] = pending.back();
        pending.pop_back();
        const int iRows = pParent->rowCount();
        childRows.resize(size_t(iRows));
        for (int iRow = 0; iRow < iRows; ++iRow) {
            const QStandardItem *pChild = pParent->child(iRow);
            childRows[size_t(iRow)] = pChild ? pChild->rowCount() : 0;
        }
        for (int iRow = 0; iRow < iRows; ++iRow) {
            if (view.isRowHidden(iRow, parent))
                return false;
            if (childRows[size_t(iRow)] == 0)
                continue;
            const QStandardItem *pChild = pParent->child(iRow);
            if (!pChild->hasChildren() || (pChild->flags() & Qt::ItemNeverHasChildren))
                return false;
            pending.emplace_back(pChild, model.index(iRow, 0, parent));
        }
    }
    return true;
}

} // namespace

TreeView::TreeView(QWidget *parent)
    : AbstractItemView(parent)
{
    ShowGridLine(false);
    m_iOwnExpandedReceivers = receivers(SIGNAL(expanded(QModelIndex)));
}

void TreeView::SetAutoChangeCheckbox(bool bAuto)
{
    m_bAutoChangeCheckbox = bAuto;
}

void TreeView::setModel(QAbstractItemModel *pModel)
{
    ConnectModel(false);
    AbstractItemView::setModel(pModel);
    ConnectModel(true);
    m_witnessParent = QPersistentModelIndex();
}

void TreeView::ConnectModel(bool bConnect)
{
    QAbstractItemModel *pModel = model();
    if (!pModel)
        return;
    if (bConnect) {
        connect(pModel, &QAbstractItemModel::rowsInserted, this, &TreeView::OnUpdateCheckState);
        connect(pModel, &QAbstractItemModel::rowsRemoved, this, &TreeView::OnUpdateCheckState);
    } else {
        disconnect(pModel, &QAbstractItemModel::rowsInserted, this, &TreeView::OnUpdateCheckState);
        disconnect(pModel, &QAbstractItemModel::rowsRemoved, this, &TreeView::OnUpdateCheckState);
    }
}

void TreeView::dataChanged(const QModelIndex &miTopLeft, const QModelIndex &miBottomRight)
{
    dataChanged(miTopLeft, miBottomRight, QVector<int>());
}

void TreeView::dataChanged(const QModelIndex &miTopLeft, const QModelIndex &miBottomRight, const QVector<int> &roles)
{
    const QPointer<TreeView> guard(this);
    // Children hang under column 0, and only its boxes take part.
    if (m_bAutoChangeCheckbox && miTopLeft.isValid() && miTopLeft.column() == 0 && model()
        && miTopLeft.data(Qt::CheckStateRole).isValid()) {
        const QPersistentModelIndex changed(miTopLeft);
        UpdateChildCheckState(changed);
        if (guard && changed.isValid())
            UpdateParentCheckState(changed);
    }
    if (guard)
        AbstractItemView::dataChanged(miTopLeft, miBottomRight, roles);
}

void TreeView::WriteCheckState(const QModelIndex &miIndex, unsigned uState)
{
    if (QAbstractItemModel *pModel = model())
        pModel->setData(miIndex, uState, Qt::CheckStateRole);
}

void TreeView::UpdateChildCheckState(const QModelIndex &miIndex)
{
    const unsigned uState = checkStateOf(miIndex);
    if (uState != Qt::Checked && uState != Qt::Unchecked)
        return;
    const QPointer<TreeView> guard(this);
    const QPointer<QAbstractItemModel> pModel = model();
    const QPersistentModelIndex parent(miIndex);
    bool bRefused = false;
    for (int iRow = 0; guard && pModel && parent.isValid() && iRow < pModel->rowCount(parent); ++iRow) {
        const QModelIndex child = detail::childAt(*pModel, parent, iRow);
        if (child.isValid() && !pModel->setData(child, uState, Qt::CheckStateRole))
            bRefused = true;
    }
    if (!bRefused || !guard || !pModel || !parent.isValid())
        return;
    // A model that signals unchanged values would bring the same write back here for ever.
    const Qt::CheckState aggregate = ChildrenAggregate(parent, -1);
    if (unsigned(aggregate) != checkStateOf(parent))
        WriteCheckState(parent, aggregate);
}

void TreeView::UpdateParentCheckState(const QModelIndex &miChild)
{
    const QModelIndex parent = miChild.parent();
    if (!parent.isValid() || !model())
        return;
    const unsigned uChild = checkStateOf(miChild);
    const unsigned uParent = checkStateOf(parent);
    switch (uChild) {
    case Qt::Checked:
        if (uParent == Qt::Unchecked || uParent == Qt::PartiallyChecked)
            WriteCheckState(parent, ChildrenAggregate(parent, miChild.row()));
        break;
    case Qt::PartiallyChecked:
        WriteCheckState(parent, Qt::PartiallyChecked);
        break;
    case Qt::Unchecked:
        if (uParent == Qt::PartiallyChecked || uParent == Qt::Checked)
            WriteCheckState(parent, AnyChildTicked(parent, miChild.row()) ? Qt::PartiallyChecked : Qt::Unchecked);
        break;
    default:
        break;
    }
}

Qt::CheckState TreeView::ChildrenAggregate(const QModelIndex &miParent, int iKnownRow)
{
    const int iWitness = m_witnessParent == miParent ? m_iWitnessRow : -1;
    const detail::CheckTally tally =
        detail::tallyChildren(*model(), miParent, detail::TallyScope::UntilPartial, iKnownRow, iWitness);
    // Remember a row that made the answer partial, other than the one the caller knows about.
    m_witnessParent = miParent;
    m_iWitnessRow = -1;
    for (int iRow : {tally.iPartialRow, tally.iUncheckedRow, tally.iCheckedRow}) {
        if (iRow >= 0 && iRow != iKnownRow) {
            m_iWitnessRow = iRow;
            break;
        }
    }
    return tally.aggregate();
}

bool TreeView::AnyChildTicked(const QModelIndex &miParent, int iKnownRow)
{
    const QAbstractItemModel &itemModel = *model();
    const int iWitness = m_witnessParent == miParent ? m_iWitnessRow : -1;
    if (iWitness >= 0 && iWitness != iKnownRow && iWitness < itemModel.rowCount(miParent)
        && checkStateOf(itemModel.index(iWitness, 0, miParent)) != 0)
        return true;
    for (int iRow = 0; iRow < itemModel.rowCount(miParent); ++iRow) {
        if (checkStateOf(itemModel.index(iRow, 0, miParent)) != 0) {
            m_witnessParent = miParent;
            m_iWitnessRow = iRow;
            return true;
        }
    }
    return false;
}

void TreeView::OnUpdateCheckState(const QModelIndex &miIndex)
{
    if (!m_bAutoChangeCheckbox || !miIndex.isValid() || !model() || !miIndex.data(Qt::CheckStateRole).isValid())
        return;
    WriteCheckState(miIndex, ChildrenAggregate(miIndex, -1));
}

void TreeView::ExpandAll(const QModelIndex &index)
{
    if (!model())
        return;
    // The stock pass expands every row in one layout, storing and signalling the same nodes in the same order as
    // the walk below; it is only safe while no slot of the host can change the model in the middle of it.
    if (!index.isValid() && receivers(SIGNAL(expanded(QModelIndex))) <= m_iOwnExpandedReceivers && LaysOutLikeWalk()) {
        expandAll();
        return;
    }
    // One layout at the end instead of one per node.
    scheduleDelayedItemsLayout();
    applyToSubtree(*this, index, &QTreeView::expand);
}

bool TreeView::LaysOutLikeWalk() const
{
    // The layout reads children only where hasChildren() holds, fetches more where it can, skips hidden rows and
    // everything below them, and does not go below a node flagged as never having children; the walk does none
    // of this. Where no node makes a difference, both see the same nodes.
    const QAbstractItemModel &itemModel = *model();
    if (typeid(itemModel) == typeid(QStandardItemModel))
        return standardTreeLaysOutLikeWalk(*this, static_cast<const QStandardItemModel &>(itemModel));
    const auto sameRows = [&](const QModelIndex &node, int iRows) {
        if (iRows == 0)
            return !itemModel.canFetchMore(node) || !itemModel.hasChildren(node);
        return itemModel.hasChildren(node) && !itemModel.canFetchMore(node)
               && !(node.isValid() && (node.flags() & Qt::ItemNeverHasChildren));
    };
    std::vector<std::pair<QModelIndex, int>> pending{{QModelIndex(), itemModel.rowCount()}};
    if (!sameRows(QModelIndex(), pending.back().second))
        return false;
    while (!pending.empty()) {
        const auto [parent, iRows] = pending.back();
        pending.pop_back();
        for (int iRow = 0; iRow < iRows; ++iRow) {
            const QModelIndex child = detail::childAt(itemModel, parent, iRow);
            if (!child.isValid() || isRowHidden(iRow, parent))
                return false;
            const int iChildRows = itemModel.rowCount(child);
            if (!sameRows(child, iChildRows))
                return false;
            if (iChildRows > 0)
                pending.emplace_back(child, iChildRows);
        }
    }
    return true;
}

void TreeView::CollapseAll(const QModelIndex &index)
{
    if (!model())
        return;
    scheduleDelayedItemsLayout();
    applyToSubtree(*this, index, &QTreeView::collapse);
}

bool TreeView::GetExpandState(ExpandState &state, const QModelIndex &index) const
{
    const QAbstractItemModel *pModel = model();
    if (!pModel || pModel->rowCount(index) == 0)
        return false;
    bool bAllExpanded = index.isValid() && isExpanded(index);
    bool bAllCollapsed = !bAllExpanded;
    for (int iRow = 0; iRow < pModel->rowCount(index); ++iRow) {
        const QModelIndex child = detail::childAt(*pModel, index, iRow);
        ExpandState childState = AllCollapsed;
        if (!child.isValid() || !GetExpandState(childState, child))
            continue;
        if (childState == PartlyExpanded) {
            bAllExpanded = bAllCollapsed = false;
            break;
        }
        (childState == AllCollapsed ? bAllExpanded : bAllCollapsed) = false;
        if (!bAllExpanded && !bAllCollapsed)
            break;
    }
    state = bAllCollapsed ? AllCollapsed : bAllExpanded ? AllExpanded : PartlyExpanded;
    return true;
}

} // namespace vorel
