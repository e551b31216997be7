#include "ItemViews/Paging/PageTreeView.h"

#include <QHeaderView>
#include <QPointer>

#include <algorithm>

namespace vorel::detail {

int PageTreeView::rowHintOf(const QAbstractItemModel &model, int iRow) const
{
    if (iRow < 0 || iRow >= model.rowCount())
        return 0;
    const QStyleOptionViewItem option = viewOptions();
    int iHeight = 0;
    for (int iColumn = 0; iColumn < model.columnCount(); ++iColumn) {
        QAbstractItemDelegate *pDelegate = itemDelegateForColumn(iColumn);
        if (!pDelegate)
            pDelegate = itemDelegate();
        if (pDelegate)
            iHeight = std::max(iHeight, pDelegate->sizeHint(option, model.index(iRow, iColumn)).height());
    }
    return iHeight;
}

int PageTreeView::headerHeight() const
{
    if (isHeaderHidden())
        return 0;
    // The height that the tree gives its header at its next layout, known before the first show too: the hint
    // held within the header's limits, where a style sheet's minimum height lands once it is polished.
    const QHeaderView *pHeader = header();
    pHeader->ensurePolished();
    return std::min(std::max(pHeader->minimumHeight(), pHeader->sizeHint().height()), pHeader->maximumHeight());
}

void PageTreeView::finishEditing()
{
    if (state() != EditingState)
        return;
    const QPersistentModelIndex current = currentIndex();
    const QPointer<QWidget> pEditor = indexWidget(current);
    if (!pEditor)
        return;
    commitData(pEditor);
    if (pEditor && indexWidget(current) == pEditor)
        closeEditor(pEditor, QAbstractItemDelegate::NoHint);
}

} // namespace vorel::detail
