#pragma once

#include <vorel/Export.h>

#include <QFrame>
#include <QPointer>

#include <memory>

class QAbstractItemModel;
class QSortFilterProxyModel;

namespace vorel {

/// Shows a flat model page by page: as many rows as the tree's height holds, with the total number of rows,
/// the page as "current/count" and a vorel::PagerCtrl below.
///
/// Paging writes the page tag ("Page001", "Page002", ..., "Page1000") into column 0 of every top-level row of
/// the host's model under vorel::PageTagRole, and the tree shows the rows whose tag is that of the current
/// page, through a filter proxy that the view owns. A model that refuses those writes therefore shows no row.
/// The rows are paged again when the view is resized, when the tree's style changes and after a sort; rows
/// inserted or removed in between, and the total, wait for that. The current page stays across pagings, at
/// most the new count. A cell being edited is written to the model before a paging or a page turn.
///
/// With sorting enabled, a header click sorts the host's model itself (and the proxy by the sort role) and
/// pages it again, so that page 1 holds the first rows of the new order. SetModel() pages at once only while
/// sorting is enabled; otherwise the first resize does.
///
/// The model is not owned; deleting it unsets it. Object names: "m_pTreeView", "m_pLabelTotalItem",
/// "m_pLabelCurPage", "m_pPageCtrl".
class HALVEX_EXPORT MultiPageTreeView : public QFrame
{
    Q_OBJECT

public:
    explicit MultiPageTreeView(QWidget *parent = nullptr);
    ~MultiPageTreeView() override;

    /// Shows the model; a null model is refused.
    void SetModel(QAbstractItemModel *pModel);
    /// Turns the tree's sorting on or off. Enabling also sorts the proxy by `iSortRole` and lets header clicks
    /// sort the model; disabling leaves header clicks sorting the model.
    void SetSortingEnabled(bool bEnable, int iSortRole);

Q_SIGNALS:
    /// A header section was clicked while sorting was enabled, before the model is sorted.
    void SignalTableHeaderClicked(int iColumn);

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;

private Q_SLOTS:
    void OnGotoPage(uint uiPage);
    void OnModelChanged();
    void OnSortTable(int iColumn);

private:
    struct Form;

    void DoPaging();
    int rowHeight();
    void showPage();

    std::unique_ptr<Form> m_pForm;
    QPointer<QAbstractItemModel> m_pSourceModel;
    std::unique_ptr<QSortFilterProxyModel> m_pProxyModel;
    uint m_uiCurPage = 1;
    uint m_uiPageCount = 0;
    /// The height of the last row shown, for pagings while the tree shows none.
    int m_iRowHeight = 0;
};

} // namespace vorel
