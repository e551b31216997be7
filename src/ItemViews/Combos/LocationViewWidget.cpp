#include <vorel/ItemViews/ItemDataRole.h>
#include <vorel/ItemViews/LocationViewWidget.h>

#include "ItemViews/Core/ColumnWalk.h"
#include "ItemViews/Core/KeywordHighlight.h"

#include <QAbstractItemView>
#include <QScopedValueRollback>

namespace vorel {

LocationViewWidget::LocationViewWidget(QWidget *parent)
    : SearchLineEdit(parent)
{
    setToolTip(tr("Use space to separate the keywords."));
    connect(this, &SearchLineEdit::SignalFilterChanged, this, &LocationViewWidget::OnFilterChanged);
    connect(this, &SearchLineEdit::SignalSearch, this, &LocationViewWidget::OnSearchNext);
}

void LocationViewWidget::SetView(QAbstractItemView *pView)
{
    m_pView = pView;
}

void LocationViewWidget::SetNotLocationKey(int iRole)
{
    m_iNotLocationRole = iRole;
}

QStringList LocationViewWidget::Keywords(const QString &strText) const
{
    return strText.split(QStringLiteral(" "), Qt::SkipEmptyParts, Qt::CaseSensitive);
}

bool LocationViewWidget::IsLocation(const QModelIndex &index, const QStringList &listKeywords) const
{
    return detail::containsKeyword(index.data(Qt::DisplayRole).toString(), listKeywords)
           && !index.data(m_iNotLocationRole).isValid();
}

QModelIndex LocationViewWidget::MatchNext(const QModelIndex &from, const QStringList &listKeywords,
                                          const QModelIndex &stop) const
{
    const QAbstractItemModel &model = *m_pView->model();
    QModelIndex found;
    const auto test = [&](const QModelIndex &node) {
        if (node == stop || IsLocation(node, listKeywords))
            found = node;
        return !found.isValid();
    };
    // What follows `from` in pre-order: its own subtree, then the later siblings of it and of each of its
    // ancestors, each with its subtree. Walking subtrees keeps the cost at that of one pass over the rows.
    if (!detail::walkPreOrder(model, from, test))
        return found;
    for (QModelIndex node = from; node.isValid(); node = node.parent()) {
        const QModelIndex parent = node.parent();
        for (int iRow = node.row() + 1; iRow < model.rowCount(parent); ++iRow) {
            const QModelIndex sibling = detail::childAt(model, parent, iRow);
            if (sibling.isValid() && (!test(sibling) || !detail::walkPreOrder(model, sibling, test)))
                return found;
        }
    }
    return {};
}

void LocationViewWidget::OnFilterChanged(const QString &strText)
{
    if (!m_pView || !m_pView->model())
        return;
    const QPointer<LocationViewWidget> guard(this);
    const QStringList listKeywords = Keywords(strText);
    m_pView->model()->setHeaderData(0, Qt::Horizontal, listKeywords, HighlightKeywordsRole);
    if (!guard || m_bKeepCurrent || !m_pView || !m_pView->model())
        return;
    // Nothing can match no keyword: skip the walk.
    const QPersistentModelIndex hit = listKeywords.isEmpty() ? QModelIndex() : MatchNext({}, listKeywords);
    m_pView->setCurrentIndex(QModelIndex());
    // A host slot on the current change may have deleted the box, the view or the row.
    if (guard && m_pView && hit.isValid())
        m_pView->setCurrentIndex(hit);
}

void LocationViewWidget::OnSearchNext()
{
    if (!m_pView || !m_pView->model())
        return;
    const QModelIndex current = m_pView->currentIndex();
    // Children hang under column 0, and only its rows are searched: a current cell elsewhere is in no order.
    if (current.isValid() && current.column() != 0)
        return;
    const QStringList listKeywords = Keywords(GetCurrentFilterText());
    QModelIndex hit = MatchNext(current, listKeywords);
    // Past the last match, wrap around to the first one; the current row itself when there is no other.
    if (!hit.isValid() && current.isValid())
        hit = MatchNext({}, listKeywords, current);
    if (!hit.isValid())
        return;
    const QPointer<LocationViewWidget> guard(this);
    const QPersistentModelIndex target(hit);
    m_pView->setCurrentIndex(target);
    // A host slot on the current change may have deleted the box, the view or the row.
    if (guard && m_pView && target.isValid())
        m_pView->scrollTo(target, QAbstractItemView::EnsureVisible);
}

void LocationViewWidget::ClearKeepingCurrent()
{
    const QScopedValueRollback<bool> keep(m_bKeepCurrent, true);
    ClearFilterText();
}

} // namespace vorel
