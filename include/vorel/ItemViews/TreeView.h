#pragma once

#include <vorel/ItemViews/AbstractItemView.h>

#include <QPersistentModelIndex>

namespace vorel {

/// A tree of check lists, such as a device tree: ticking or clearing a node in column 0 spreads down to all its
/// descendants, and every parent shows whether all, some or none of its children are ticked. The host writes
/// no code for it; the propagation goes through the model's setData with Qt::CheckStateRole and follows every
/// data change, whoever made it. Top-level rows are never aggregated: the check-all header does that.
///
/// It also expands or collapses whole subtrees and reports how far a subtree is expanded. Grid lines start off.
class HALVEX_EXPORT TreeView : public AbstractItemView
{
    Q_OBJECT

public:
    enum ExpandState {
        AllCollapsed = 0,   ///< the node and every node below it that has children are collapsed
        PartlyExpanded = 1, ///< some are expanded and some collapsed
        AllExpanded = 2,    ///< all are expanded
    };
    Q_ENUM(ExpandState)

    explicit TreeView(QWidget *parent = nullptr);

    /// Switches the check propagation on (the default) or off, in both directions.
    void SetAutoChangeCheckbox(bool bAuto);

    void setModel(QAbstractItemModel *pModel) override;

    /// Expands (collapses) the node and its whole subtree; the invalid index stands for the invisible root,
    /// whose top-level rows and subtrees are expanded (collapsed). One expanded (collapsed) signal per node.
    void ExpandAll(const QModelIndex &index);
    void CollapseAll(const QModelIndex &index);

    /// False, leaving `state` alone, when there is no model or the node has no children. The invisible root
    /// counts as collapsed, so a fully expanded tree reports PartlyExpanded for it.
    bool GetExpandState(vorel::TreeView::ExpandState &state, const QModelIndex &index) const;

protected Q_SLOTS:
    /// Writes into the parent the aggregate of its children's check states; nothing for the invisible root, a
    /// parent without a check state or with the propagation off.
    void OnUpdateCheckState(const QModelIndex &miIndex);

    /// Calls the three-argument handler with no roles.
    void dataChanged(const QModelIndex &miTopLeft, const QModelIndex &miBottomRight);

protected:
    void dataChanged(const QModelIndex &miTopLeft, const QModelIndex &miBottomRight,
                     const QVector<int> &roles) override;

private:
    void UpdateChildCheckState(const QModelIndex &miIndex);
    void UpdateParentCheckState(const QModelIndex &miChild);
    Qt::CheckState ChildrenAggregate(const QModelIndex &miParent, int iKnownRow);
    bool AnyChildTicked(const QModelIndex &miParent, int iKnownRow);
    void WriteCheckState(const QModelIndex &miIndex, unsigned uState);
    void ConnectModel(bool bConnect);
    bool LaysOutLikeWalk() const;

    bool m_bAutoChangeCheckbox = true;
    // Connections to `expanded` that the view makes itself: more mean that a host listens.
    int m_iOwnExpandedReceivers = 0;
    // Rows that decided the last aggregate under m_witnessParent; read first next time, as a mere hint.
    QPersistentModelIndex m_witnessParent;
    int m_iWitnessRow = -1;
};

} // namespace vorel
