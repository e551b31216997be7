#pragma once

#include <vorel/Controls/SearchLineEdit.h>

#include <QModelIndex>
#include <QPointer>

class QAbstractItemView;

namespace vorel {

class LocationComboBox;

/// A search box bound to an item view. The user types keywords separated by spaces: the view's model receives
/// them as the header data of section 0 under HighlightKeywordsRole, so that the library's models paint the
/// matching cells in the highlight colour, and the view's current item jumps to the first row whose column-0
/// text contains a keyword, ignoring case. Return or the search button steps on to the next such row, depth
/// first through the whole tree, and wraps around to the first.
///
/// Rows that answer a valid value under the not-location role are highlighted but never landed on.
///
/// The box neither owns the view nor connects to it; a view that is deleted leaves the box unbound.
class HALVEX_EXPORT LocationViewWidget : public SearchLineEdit
{
    Q_OBJECT

public:
    explicit LocationViewWidget(QWidget *parent = nullptr);

    /// Binds the view whose model is searched; null unbinds.
    void SetView(QAbstractItemView *pView);
    /// Rows holding valid data under this role are never made current by a search; -1 (the default) excludes
    /// nothing.
    void SetNotLocationKey(int iRole);

private Q_SLOTS:
    void OnFilterChanged(const QString &strText);
    void OnSearchNext();

private:
    friend class LocationComboBox;

    /// The first row after `from` in depth-first pre-order over column 0 (from the top when `from` is
    /// invalid) that holds a keyword and may be landed on, or `stop` when that comes first. Invalid if none.
    QModelIndex MatchNext(const QModelIndex &from, const QStringList &listKeywords,
                          const QModelIndex &stop = QModelIndex()) const;
    bool IsLocation(const QModelIndex &index, const QStringList &listKeywords) const;
    QStringList Keywords(const QString &strText) const;
    /// Empties the text and the highlight but leaves the view's current row alone: closing a drop-down must
    /// not drop the pick made while searching.
    void ClearKeepingCurrent();

    QPointer<QAbstractItemView> m_pView;
    int m_iNotLocationRole = -1;
    bool m_bKeepCurrent = false;
};

} // namespace vorel
