#include <vorel/ItemViews/MultiPageTreeView.h>

#include "ItemViews/Paging/PageTreeView.h"
#include "ItemViews/Paging/PagerCells.h"
#include "ui_MultiPageTreeView.h"

#include <vorel/ItemViews/ItemDataRole.h>

#include <QHeaderView>
#include <QSortFilterProxyModel>

#include <algorithm>

namespace vorel {

struct MultiPageTreeView::Form : Ui::MultiPageTreeView
{
};

MultiPageTreeView::MultiPageTreeView(QWidget *parent)
    : QFrame(parent)
    , m_pForm(std::make_unique<Form>())
    , m_pProxyModel(std::make_unique<QSortFilterProxyModel>())
{
    m_pForm->setupUi(this);
    m_pForm->m_pTreeView->installEventFilter(this);
    m_pProxyModel->setSortRole(-1);
    connect(m_pForm->m_pPageCtrl, &PagerCtrl::SignalShowPage, this, &MultiPageTreeView::OnGotoPage);
}

MultiPageTreeView::~MultiPageTreeView()
{
    m_pForm->m_pTreeView->removeEventFilter(this);
    m_pForm->m_pTreeView->setModel(nullptr);
}

void MultiPageTreeView::SetModel(QAbstractItemModel *pModel)
{
    if (!pModel)
        return;
    if (m_pSourceModel)
        disconnect(m_pSourceModel, nullptr, this, nullptr);
    m_pSourceModel = pModel;
    connect(pModel, &QAbstractItemModel::rowsInserted, this, &MultiPageTreeView::OnModelChanged);
    connect(pModel, &QAbstractItemModel::rowsRemoved, this, &MultiPageTreeView::OnModelChanged);

    m_pProxyModel->setSourceModel(pModel);
    m_pProxyModel->setFilterKeyColumn(0);
    m_pProxyModel->setFilterRole(PageTagRole);
    m_pForm->m_pTreeView->setModel(m_pProxyModel.get());

    if (m_pForm->m_pTreeView->isSortingEnabled()) {
        pModel->sort(0, m_pForm->m_pTreeView->header()->sortIndicatorOrder());
        DoPaging();
    }
    if (m_pSourceModel)
        m_pForm->m_pLabelTotalItem->setText(QString::number(m_pSourceModel->rowCount()));
}

void MultiPageTreeView::SetSortingEnabled(bool bEnable, int iSortRole)
{
    m_pForm->m_pTreeView->setSortingEnabled(bEnable);
    if (!bEnable)
        return;
    m_pProxyModel->setSortRole(iSortRole);
    // Queued: the header is still inside its mouse handler when it signals, and a host slot may delete us.
    connect(m_pForm->m_pTreeView->header(), &QHeaderView::sectionClicked, this, &MultiPageTreeView::OnSortTable,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

bool MultiPageTreeView::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched == m_pForm->m_pTreeView && pEvent->type() == QEvent::StyleChange)
        DoPaging();
    return QFrame::eventFilter(pWatched, pEvent);
}

void MultiPageTreeView::resizeEvent(QResizeEvent *pEvent)
{
    if (m_pSourceModel)
        DoPaging();
    QFrame::resizeEvent(pEvent);
}

void MultiPageTreeView::OnGotoPage(uint uiPage)
{
    if (uiPage == m_uiCurPage)
        return;
    m_uiCurPage = uiPage;
    showPage();
}

void MultiPageTreeView::OnModelChanged() {}

void MultiPageTreeView::OnSortTable(int iColumn)
{
    if (!qobject_cast<QHeaderView *>(sender()))
        return;
    const QPointer<MultiPageTreeView> self(this);
    emit SignalTableHeaderClicked(iColumn);
    if (!self || !m_pSourceModel)
        return;
    m_pSourceModel->sort(iColumn, m_pForm->m_pTreeView->header()->sortIndicatorOrder());
    DoPaging();
}

// The filter is set before the rows are tagged: each tag then touches at most the rows of one page in the
// proxy, where tagging an unfiltered model would rebuild the whole shown tree.
void MultiPageTreeView::DoPaging()
{
    QAbstractItemModel *pModel = m_pSourceModel;
    if (!pModel)
        return;
    const int iRows = pModel->rowCount();
    const int iRowHeight = rowHeight();
    const int iPerPage =
        iRowHeight > 0 ? (m_pForm->m_pTreeView->height() - m_pForm->m_pTreeView->headerHeight()) / iRowHeight : 0;
    // A view lower than one row keeps the paging it has.
    if (iRows > 0 && iPerPage <= 0)
        return;

    m_uiPageCount = iRows > 0 ? uint((iRows - 1) / iPerPage + 1) : 0;
    m_uiCurPage = std::min(m_uiCurPage, std::max(1u, m_uiPageCount));
    showPage();
    for (int iRow = 0, iPage = 1; iRow < iRows; ++iPage) {
        const QVariant tag(detail::pageTagText(uint(iPage)));
        for (const int iEnd = std::min(iRow + iPerPage, iRows); iRow < iEnd; ++iRow)
            pModel->setData(pModel->index(iRow, 0), tag, PageTagRole);
    }

    PagerCtrl *pPager = m_pForm->m_pPageCtrl;
    pPager->SetPageCount(m_uiPageCount);
    pPager->ShowSelectedPage(m_uiCurPage);
}

int MultiPageTreeView::rowHeight()
{
    const int iShown = m_pForm->m_pTreeView->sizeHintForRow(0);
    if (iShown > 0)
        return m_iRowHeight = iShown;
    if (m_iRowHeight > 0 || !m_pSourceModel)
        return m_iRowHeight;
    return m_pForm->m_pTreeView->rowHintOf(*m_pSourceModel, 0);
}

// Shows the rows tagged with the current page, the whole tag and nothing longer.
void MultiPageTreeView::showPage()
{
    m_pForm->m_pTreeView->finishEditing();
    const QString strPattern = QLatin1Char('^') + QRegExp::escape(detail::pageTagText(m_uiCurPage)) + QLatin1Char('$');
    m_pProxyModel->setFilterRegExp(QRegExp(strPattern, Qt::CaseInsensitive, QRegExp::RegExp));
    m_pForm->m_pLabelCurPage->setText(QStringLiteral("%1/%2").arg(m_uiCurPage).arg(m_uiPageCount));
}

} // namespace vorel
