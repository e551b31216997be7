#pragma once

#include <QTreeView>

namespace vorel::detail {

/// The tree of a paged view. It declares no meta-object of its own, so hosts and style sheets see a QTreeView.
class PageTreeView : public QTreeView
{
public:
    using QTreeView::QTreeView;

    /// The row height that the view's delegates ask for row `iRow` of a model the view need not show, such as
    /// the source behind its proxy; 0 when the model has no such row.
    int rowHintOf(const QAbstractItemModel &model, int iRow) const;

    /// The height that the header takes above the rows: 0 while it is hidden.
    int headerHeight() const;

    /// Writes the editor open on the current cell to the model and closes it. Call it before rows leave the
    /// view: the view would otherwise commit that editor while the proxy is still taking the row away, and the
    /// proxy would handle the write as a second removal of the same row.
    void finishEditing();
};

} // namespace vorel::detail
