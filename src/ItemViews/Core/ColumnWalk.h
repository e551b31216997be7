#pragma once

#include <QAbstractItemModel>

#include <utility>
#include <vector>

namespace vorel::detail {

/// The child of `parent` at `iRow` in column 0, or an invalid index when the model cannot index it. A model may
/// report children it cannot index; walks skip those rather than taking the invalid index for the root.
inline QModelIndex childAt(const QAbstractItemModel &model, const QModelIndex &parent, int iRow)
{
    const QModelIndex child = model.index(iRow, 0, parent);
    // An index equal to its parent would make any walk endless.
    return child == parent ? QModelIndex() : child;
}

/// Visits the descendants of `root` (not `root` itself) over column 0, depth first in pre-order: a node before
/// its children, a node's whole subtree before its next sibling. Children that cannot be indexed are skipped.
///
/// `visit(const QModelIndex &)` returns true to go on and false to stop the walk; walkPreOrder then returns
/// false. Row counts are read again after each row, so a visitor may add or remove rows below the node it is
/// given. The walk keeps its own stack: deep trees cannot overflow the call stack.
///
/// A visitor that may change the model elsewhere (one that emits signals to the host) walks with `Parent` =
/// QPersistentModelIndex: the walk then follows moved rows and leaves out subtrees that went away. A visitor
/// that deletes the model must stop the walk.
template <typename Parent = QModelIndex, typename Visit>
bool walkPreOrder(const QAbstractItemModel &model, const QModelIndex &root, Visit &&visit)
{
    struct Frame
    {
        Parent parent;
        int iNextRow;
        bool bNode; // a valid index when pushed; one that turned invalid was removed
    };
    std::vector<Frame> stack{{Parent(root), 0, root.isValid()}};
    while (!stack.empty()) {
        Frame &frame = stack.back();
        if ((frame.bNode && !frame.parent.isValid()) || frame.iNextRow >= model.rowCount(frame.parent)) {
            stack.pop_back();
            continue;
        }
        const QModelIndex child = childAt(model, frame.parent, frame.iNextRow++);
        if (!child.isValid())
            continue;
        // Taken before the visit, which may free what `child` points at.
        Parent node(child);
        if (!visit(child))
            return false;
        stack.push_back({std::move(node), 0, true}); // invalidates `frame`
    }
    return true;
}

/// The node after `current` in the pre-order of walkPreOrder over the subtree of `root`, or an invalid index
/// when `current` was the last. Starting from `root` gives the first descendant. For searches that start at
/// the current row and wrap: continue from the invalid answer with `root` again.
QModelIndex nextInPreOrder(const QAbstractItemModel &model, const QModelIndex &current,
                           const QModelIndex &root = QModelIndex());

} // namespace vorel::detail
