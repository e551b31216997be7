/*
 * Builds a page with three cards: a sortable table of generated recordings that is split into
 * pages, and two columns of pagers in different states. fillPagingPage adds the cards in order,
 * and each helper creates its widgets, wires their signals to a caption or hint label, and then
 * sets the state to show. Both pager classes go through one template, addPager, with the setCount
 * overloads hiding the different names of their count setters. Widgets are handed to layouts or
 * given a parent, so nothing here deletes them.
 */
#include "Page.h"
#include "SampleData.h"

#include <vorel/ItemViews/MultiPageTreeView.h>
#include <vorel/ItemViews/PageInfo.h>
#include <vorel/ItemViews/PagerCtrl.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <utility>

namespace showcase {
namespace {

constexpr int kRecordings = 236;

/// A day of recordings from the cameras of all sites, newest first: camera, start, duration.
QStandardItemModel *makeRecordings(QObject *pParent)
{
    // Starts with no rows and three columns, since appendRow below adds one row of three items per
    // recording.
    auto *pModel = new QStandardItemModel(0, 3, pParent);
    pModel->setHorizontalHeaderLabels({"Camera", "Start", "Duration"});
    QDateTime start = sampleNow();
    for (int i = 0; i < kRecordings; ++i) {
        // Spreads the lengths between 40 and 1539 seconds without random numbers, so each run
        // shows the same rows: i = 0 gives 40 s, shown as 0:40, and i = 1 gives 137 s, shown as
        // 2:17.
        const int iSeconds = 40 + (i * 97) % 1500;
        // Each start lies at least 38 seconds before the one above it (40 / 3 + 25 for the first
        // row), which keeps the rows newest first.
        start = start.addSecs(-(iSeconds / 3 + 25));
        auto *pDuration = new QStandardItem(QString("%1:%2").arg(iSeconds / 60).arg(iSeconds % 60, 2, 10, QChar('0')));
        // 7 and 23 share no factor, so the rows go through all 23 cameras (0, 7, 14, 21, 5 ...)
        // before one comes up again.
        pModel->appendRow({new QStandardItem(cameraName((i * 7) % 23)),
                           new QStandardItem(start.toString("yyyy-MM-dd hh:mm:ss")), pDuration});
    }
    return pModel;
}

void addPagedRecordings(Page *pPage)
{
    QWidget *pBody = pPage->addCard("Recordings, paged to the height of the view", 0, 0, 1, 2);
    auto *pColumn = new QVBoxLayout(pBody);
    pColumn->setContentsMargins(6, 4, 6, 2);

    auto *pView = new vorel::MultiPageTreeView;
    // The inner tree is reached by its object name, so this string must match the name the view
    // gives it.
    auto *pTree = pView->findChild<QTreeView *>("m_pTreeView");
    pView->SetSortingEnabled(true, Qt::DisplayRole);
    pView->SetModel(makeRecordings(pView));
    // Widths can only be set after SetModel, because a header has no sections until a model
    // supplies columns.
    pTree->header()->resizeSection(0, 240);
    pTree->header()->resizeSection(1, 200);
    pColumn->addWidget(pView, 1);

    auto *pStatus = makeHint("Click a column title to sort all recordings; the pages follow the new order.");
    QObject::connect(pView, &vorel::MultiPageTreeView::SignalTableHeaderClicked, pStatus, [=](int iColumn) {
        // The title is read from the model at click time, so column 1 gives "All 236 recordings
        // sorted by start."
        const QString strColumn = pTree->model()->headerData(iColumn, Qt::Horizontal).toString();
        pStatus->setText(QString("All %1 recordings sorted by %2.").arg(kRecordings).arg(strColumn.toLower()));
    });
    pColumn->addWidget(pStatus);

    pPage->addScene("paging-page-5", [=] {
        auto *pEdit = pView->findChild<QLineEdit *>("m_pEditPage");
        pEdit->setText("5");
        // setText does not emit returnPressed, so the signal is emitted by hand to act as if Enter
        // had been pressed in the field.
        emit pEdit->returnPressed();
    });
}

// Both overloads must stand above addPager: their arguments belong to namespace vorel, so a call
// inside the template would not find overloads declared after it.
void setCount(vorel::PagerCtrl *pPager, uint uiCount)
{
    pPager->SetPageCount(uiCount);
}

void setCount(vorel::PageInfo *pPager, uint uiCount)
{
    pPager->SetPageInfo(uiCount);
}

/// A pager on a page of its count, with a caption below that says what it picked.
template <typename Pager>
std::pair<Pager *, QLabel *> addPager(QVBoxLayout *pColumn, const QString &strWhat, uint uiCount, uint uiPage)
{
    auto *pPager = new Pager;
    auto *pCaption = makeHint("");
    // Connected before the count and page are set, so a page reported during those calls already
    // reaches the caption. The count is captured by value: a later change of the pager's count
    // would not show in the text.
    QObject::connect(pPager, &Pager::SignalShowPage, pCaption, [=](uint uiShown) {
        pCaption->setText(QString("%1: page %2 of %3").arg(strWhat).arg(uiShown).arg(uiCount));
    });
    setCount(pPager, uiCount);
    pPager->ShowSelectedPage(uiPage);
    pColumn->addWidget(pPager);
    pColumn->addWidget(pCaption);
    pColumn->addSpacing(8);
    return {pPager, pCaption};
}

QVBoxLayout *addPagerCard(Page *pPage, const QString &strTitle, int iColumn)
{
    auto *pColumn = new QVBoxLayout(pPage->addCard(strTitle, 1, iColumn));
    pColumn->setContentsMargins(6, 4, 6, 2);
    return pColumn;
}

void addPagerCtrls(Page *pPage)
{
    QVBoxLayout *pColumn = addPagerCard(pPage, "Pager with a page field", 0);
    addPager<vorel::PagerCtrl>(pColumn, "Alarm log", 48, 21);
    addPager<vorel::PagerCtrl>(pColumn, "Exports", 6, 1);
    const auto [pAudit, pCaption] = addPager<vorel::PagerCtrl>(pColumn, "Audit trail", 12, 12);
    pAudit->setEnabled(false);
    // Written after addPager, so it replaces whatever caption the pager's own signal has set.
    pCaption->setText("Audit trail: page 12 of 12, locked while it is exported.");
    pColumn->addStretch();
}

void addPageInfos(Page *pPage)
{
    QVBoxLayout *pColumn = addPagerCard(pPage, "Page bar in blocks of ten", 1);
    addPager<vorel::PageInfo>(pColumn, "Snapshots", 23, 15);
    addPager<vorel::PageInfo>(pColumn, "Plate captures", 7, 3);
    // No pages: the bar hides itself and reports nothing, so the caption keeps the host's text.
    addPager<vorel::PageInfo>(pColumn, "Face matches", 0, 1)
        .second->setText("Face matches: none yet, so the bar stays hidden.");
    pColumn->addStretch();
}

} // namespace

void fillPagingPage(Page *pPage)
{
    addPagedRecordings(pPage);
    addPagerCtrls(pPage);
    addPageInfos(pPage);
    // Row 0 takes the spare height, which gives the recordings view more room for rows on each
    // page.
    pPage->grid()->setRowStretch(0, 1);
}

} // namespace showcase
