#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Controls/SelfDrawnButton.h>
#include <vorel/ItemViews/ItemDataRole.h>
#include <vorel/ItemViews/MultiPageTreeView.h>
#include <vorel/ItemViews/PagerCtrl.h>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTreeView>

namespace {

constexpr int kHeaderHeight = 30;
constexpr int kRowHeight = 35;

// Recordings "Cam 000" and on, with a 30 px header and 35 px rows.
std::unique_ptr<QStandardItemModel> recordings(int iRows)
{
    auto pModel = std::make_unique<QStandardItemModel>(0, 2);
    pModel->setHeaderData(0, Qt::Horizontal, QSize(80, kHeaderHeight), Qt::SizeHintRole);
    for (int i = 0; i < iRows; ++i) {
        auto *pName = new QStandardItem(QString("Cam %1").arg(i, 3, 10, QChar('0')));
        pName->setData(QSize(80, kRowHeight), Qt::SizeHintRole);
        auto *pCount = new QStandardItem;
        pCount->setData(iRows - i, Qt::DisplayRole);
        pModel->appendRow({pName, pCount});
    }
    return pModel;
}

// How many rows carry each tag, in the order of the rows: "Page001:10 Page002:10 Page003:5".
QString tagRuns(const QAbstractItemModel &model)
{
    QStringList runs;
    QString strLast;
    int iRun = 0;
    for (int i = 0; i <= model.rowCount(); ++i) {
        const QString strTag = i < model.rowCount() ? model.index(i, 0).data(vorel::PageTagRole).toString() : "";
        if (strTag == strLast && i < model.rowCount()) {
            ++iRun;
            continue;
        }
        if (iRun)
            runs << QString("%1:%2").arg(strLast.isEmpty() ? "untagged" : strLast).arg(iRun);
        strLast = strTag;
        iRun = 1;
    }
    return runs.join(' ');
}

struct PagedView
{
    vorel::MultiPageTreeView view;
    QTreeView *pTree = view.findChild<QTreeView *>("m_pTreeView");
    QLabel *pTotal = view.findChild<QLabel *>("m_pLabelTotalItem");
    QLabel *pPage = view.findChild<QLabel *>("m_pLabelCurPage");
    vorel::PagerCtrl *pPager = view.findChild<vorel::PagerCtrl *>("m_pPageCtrl");

    /// Resizes the view so that its tree is that high.
    void setTreeHeight(int iHeight)
    {
        view.resize(500, view.height() - pTree->height() + iHeight);
        QCOMPARE(pTree->height(), iHeight);
    }
    void show(int iTreeHeight)
    {
        pTree->setMinimumHeight(1);
        view.resize(500, 500);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        setTreeHeight(iTreeHeight);
    }
    /// The first and the last row shown: "Cam 010..Cam 019".
    QString shownRows() const
    {
        const QAbstractItemModel *pShown = pTree->model();
        if (!pShown->rowCount())
            return "none";
        return pShown->index(0, 0).data().toString() + ".."
               + pShown->index(pShown->rowCount() - 1, 0).data().toString();
    }
    void goTo(uint uiPage)
    {
        auto *pEdit = pPager->findChild<QLineEdit *>("m_pEditPage");
        pEdit->setText(QString::number(uiPage));
        QTest::keyClick(pEdit, Qt::Key_Return);
    }
};

} // namespace

class MultiPageTreeViewTest : public QObject
{
    Q_OBJECT

private slots:
    void fitsThePagesToTheTree();
    void pagerTurnsThePages();
    void resizeRetagsAndKeepsThePage_data();
    void resizeRetagsAndKeepsThePage();
    void cellBeingEditedLeavesThePage_data();
    void cellBeingEditedLeavesThePage();
    void viewLowerThanARowKeepsThePaging();
    void styledHeaderLeavesRoomForWholeRows_data();
    void styledHeaderLeavesRoomForWholeRows();
    void emptyModelHasNoPages();
    void pageFilterMatchesTheWholeTag();
    void nextModelIsPagedWithoutShownRows();
    void rowChangesWaitForTheNextPaging();
    void styleChangeRepages();
    void headerClickSortsTheModelOnce();
    void hostDeletesTheViewOrTheModel();
};

void MultiPageTreeViewTest::fitsThePagesToTheTree()
{
    auto pModel = recordings(25);
    PagedView paged;
    paged.view.SetModel(pModel.get());
    QCOMPARE(tagRuns(*pModel), "untagged:25");
    QCOMPARE(paged.pTotal->text(), "25");

    paged.show(400);
    // (400 - 30) / 35 rows a page.
    QCOMPARE(tagRuns(*pModel), "Page001:10 Page002:10 Page003:5");
    QCOMPARE(paged.pPage->text(), "1/3");
    QCOMPARE(paged.shownRows(), "Cam 000..Cam 009");
}

void MultiPageTreeViewTest::pagerTurnsThePages()
{
    auto pModel = recordings(25);
    PagedView paged;
    paged.view.SetModel(pModel.get());
    paged.show(400);

    auto *pCells = paged.pPager->findChild<vorel::SelfDrawnButton *>("m_pPageBtn");
    pCells->SetCurIndex(2);
    QCOMPARE(paged.shownRows(), "Cam 020..Cam 024");
    QCOMPARE(paged.pPage->text(), "3/3");
    paged.goTo(2);
    QCOMPARE(paged.shownRows(), "Cam 010..Cam 019");
    QCOMPARE(paged.pPage->text(), "2/3");
}

void MultiPageTreeViewTest::resizeRetagsAndKeepsThePage_data()
{
    QTest::addColumn<uint>("page");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("tags");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("rows");

    QTest::newRow("page stays") << 2u << 30 + 13 * kRowHeight << "Page001:13 Page002:12"
                                << "2/2"
                                << "Cam 013..Cam 024";
    QTest::newRow("page clamped to the count") << 3u << 30 + 13 * kRowHeight << "Page001:13 Page002:12"
                                               << "2/2"
                                               << "Cam 013..Cam 024";
    QTest::newRow("one page") << 3u << 30 + 30 * kRowHeight << "Page001:25"
                              << "1/1"
                              << "Cam 000..Cam 024";
    QTest::newRow("smaller pages") << 3u << 30 + 5 * kRowHeight + 20
                                   << "Page001:5 Page002:5 Page003:5 Page004:5 "
                                      "Page005:5"
                                   << "3/5"
                                   << "Cam 010..Cam 014";
}

void MultiPageTreeViewTest::resizeRetagsAndKeepsThePage()
{
    QFETCH(uint, page);
    QFETCH(int, height);
    QFETCH(QString, tags);
    QFETCH(QString, label);
    QFETCH(QString, rows);

    auto pModel = recordings(25);
    PagedView paged;
    paged.view.SetModel(pModel.get());
    paged.show(400);
    paged.goTo(page);

    paged.setTreeHeight(height);
    QCOMPARE(tagRuns(*pModel), tags);
    QCOMPARE(paged.pPage->text(), label);
    QCOMPARE(paged.shownRows(), rows);
}

void MultiPageTreeViewTest::cellBeingEditedLeavesThePage_data()
{
    QTest::addColumn<bool>("turnPage");
    QTest::addColumn<QString>("tags");
    QTest::addColumn<QString>("rows");

    QTest::newRow("smaller pages") << false << "Page001:9 Page002:9 Page003:7"
                                   << "Cam 009..Cam 017";
    QTest::newRow("next page") << true << "Page001:10 Page002:10 Page003:5"
                               << "Cam 020..Cam 024";
}

// The view used to commit the open editor while the filter was still taking its row away, and the filter's
// mapping broke: a warning, then memory errors at the next write to the model.
void MultiPageTreeViewTest::cellBeingEditedLeavesThePage()
{
    QFETCH(bool, turnPage);
    QFETCH(QString, tags);
    QFETCH(QString, rows);

    auto pModel = recordings(25);
    PagedView paged;
    paged.view.SetModel(pModel.get());
    paged.show(30 + 10 * kRowHeight);
    paged.goTo(2);
    const QModelIndex lastShown = paged.pTree->model()->index(9, 0);
    QCOMPARE(lastShown.data().toString(), "Cam 019");
    paged.pTree->setCurrentIndex(lastShown);
    paged.pTree->edit(lastShown);
    auto *pEditor = qobject_cast<QLineEdit *>(paged.pTree->indexWidget(lastShown));
    QVERIFY(pEditor);
    pEditor->setText("Gate 4");

    if (turnPage)
        paged.goTo(3);
    else
        paged.setTreeHeight(30 + 9 * kRowHeight);
    QCOMPARE(pModel->item(19)->text(), "Gate 4");
    QCOMPARE(tagRuns(*pModel), tags);
    QCOMPARE(paged.shownRows(), rows);
    pModel->setData(pModel->index(24, 0), "Page001", vorel::PageTagRole);
    pModel->setData(pModel->index(17, 0), "Page001", vorel::PageTagRole);
    QCOMPARE(paged.pTree->model()->rowCount(), turnPage ? 4 : 8);
}

void MultiPageTreeViewTest::viewLowerThanARowKeepsThePaging()
{
    auto pModel = recordings(25);
    PagedView paged;
    paged.view.SetModel(pModel.get());
    paged.show(400);
    paged.goTo(2);

    paged.setTreeHeight(kHeaderHeight + kRowHeight - 1);
    QCOMPARE(tagRuns(*pModel), "Page001:10 Page002:10 Page003:5");
    QCOMPARE(paged.pPage->text(), "2/3");
    QCOMPARE(paged.shownRows(), "Cam 010..Cam 019");
}

void MultiPageTreeViewTest::styledHeaderLeavesRoomForWholeRows_data()
{
    QTest::addColumn<int>("treeHeight");
    QTest::addColumn<QString>("tags");

    // The header is 60 px high however small its hint, and each row 35 px.
    QTest::newRow("nine rows") << 400 << "Page001:9 Page002:9 Page003:7";
    QTest::newRow("one row") << 60 + 35 + 34 << QString("Page001:1 Page002:1 Page003:1");
}

// Every row of a page is in view, with no scroll bar, whatever height the host's style gives the header.
void MultiPageTreeViewTest::styledHeaderLeavesRoomForWholeRows()
{
    QFETCH(int, treeHeight);
    QFETCH(QString, tags);

    auto pModel = recordings(25);
    PagedView paged;
    paged.view.setStyleSheet("QHeaderView { min-height: 60px; }");
    paged.view.SetModel(pModel.get());
    paged.show(treeHeight);

    QCOMPARE(paged.pTree->header()->height(), 60);
    QVERIFY2(tagRuns(*pModel).startsWith(tags), qPrintable(tagRuns(*pModel)));
    QAbstractItemModel *pShown = paged.pTree->model();
    const QModelIndex last = pShown->index(pShown->rowCount() - 1, 0);
    QVERIFY(paged.pTree->visualRect(last).bottom() < paged.pTree->viewport()->height());
    QTRY_VERIFY(!paged.pTree->verticalScrollBar()->isVisible());
}

void MultiPageTreeViewTest::emptyModelHasNoPages()
{
    auto pModel = recordings(0);
    PagedView paged;
    paged.view.SetModel(pModel.get());
    paged.show(400);
    QCOMPARE(paged.pPage->text(), "1/0");
    QCOMPARE(paged.pTotal->text(), "0");
    QCOMPARE(paged.pPager->findChild<vorel::SelfDrawnButton *>("m_pPageBtn")->width(), 0);
    QCOMPARE(paged.shownRows(), "none");
}

void MultiPageTreeViewTest::pageFilterMatchesTheWholeTag()
{
    auto pModel = recordings(1010);
    PagedView paged;
    paged.view.SetModel(pModel.get());
    paged.show(kHeaderHeight + kRowHeight);
    QCOMPARE(paged.pPage->text(), "1/1010");
    QCOMPARE(pModel->index(999, 0).data(vorel::PageTagRole).toString(), "Page1000");

    paged.goTo(100);
    QCOMPARE(paged.shownRows(), "Cam 099..Cam 099");
    paged.goTo(1005);
    QCOMPARE(paged.shownRows(), "Cam 1004..Cam 1004");
}

void MultiPageTreeViewTest::nextModelIsPagedWithoutShownRows()
{
    // The first model shows no row to measure, and the second, untagged, none either.
    auto pEmpty = recordings(0);
    auto pModel = recordings(25);
    PagedView paged;
    paged.view.SetModel(pEmpty.get());
    paged.show(400);
    paged.view.SetModel(pModel.get());
    QCOMPARE(paged.pTotal->text(), "25");
    paged.setTreeHeight(401);
    QCOMPARE(tagRuns(*pModel), "Page001:10 Page002:10 Page003:5");
    QCOMPARE(paged.shownRows(), "Cam 000..Cam 009");

    // Sorting pages a new model at once, with the height measured before.
    auto pNext = recordings(12);
    paged.view.SetSortingEnabled(true, Qt::DisplayRole);
    paged.view.SetModel(pNext.get());
    QCOMPARE(tagRuns(*pNext), "Page001:10 Page002:2");
    QCOMPARE(paged.pPage->text(), "1/2");
}

void MultiPageTreeViewTest::rowChangesWaitForTheNextPaging()
{
    auto pModel = recordings(25);
    PagedView paged;
    paged.view.SetModel(pModel.get());
    paged.show(400);
    paged.goTo(3);

    pModel->removeRows(0, 10);
    pModel->appendRow(new QStandardItem("Cam 100"));
    QCOMPARE(paged.pTotal->text(), "25");
    QCOMPARE(paged.pPage->text(), "3/3");
    QCOMPARE(paged.shownRows(), "Cam 020..Cam 024");

    paged.setTreeHeight(401);
    QCOMPARE(tagRuns(*pModel), "Page001:10 Page002:6");
    QCOMPARE(paged.pPage->text(), "2/2");
    QCOMPARE(paged.pTotal->text(), "25");
}

void MultiPageTreeViewTest::styleChangeRepages()
{
    auto pModel = std::make_unique<QStandardItemModel>(40, 1);
    for (int i = 0; i < 40; ++i)
        pModel->setItem(i, new QStandardItem(QString("Cam %1").arg(i)));
    PagedView paged;
    paged.view.SetModel(pModel.get());
    paged.show(400);
    const QString strBefore = paged.pPage->text();

    paged.pTree->setStyleSheet("QTreeView::item { padding: 20px 0; }");
    const int iPerPage = paged.pTree->model()->rowCount();
    QCOMPARE(iPerPage, (400 - paged.pTree->header()->sizeHint().height()) / paged.pTree->sizeHintForRow(0));
    QCOMPARE(tagRuns(*pModel).split(' ').first(), QString("Page001:%1").arg(iPerPage));
    QVERIFY2(paged.pPage->text() != strBefore, qPrintable(strBefore));
}

void MultiPageTreeViewTest::headerClickSortsTheModelOnce()
{
    auto pModel = recordings(25);
    PagedView paged;
    paged.view.SetSortingEnabled(true, Qt::DisplayRole);
    paged.view.SetSortingEnabled(false, Qt::DisplayRole);
    paged.view.SetSortingEnabled(true, Qt::DisplayRole);
    paged.view.SetModel(pModel.get());
    paged.show(400);
    support::SignalLog log(&paged.view);
    int iSorts = 0;
    QObject::connect(pModel.get(), &QAbstractItemModel::layoutChanged, [&iSorts] { ++iSorts; });

    QHeaderView *pHeader = paged.pTree->header();
    // Column 1 counts down, so sorting it ascending turns the rows round.
    const QPoint column1(pHeader->sectionViewportPosition(1) + 5, 5);
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, column1);
    QTRY_COMPARE(iSorts, 1);
    QCOMPARE(log.take(), "SignalTableHeaderClicked(1)");
    QCOMPARE(pModel->index(0, 0).data().toString(), "Cam 024");
    QCOMPARE(tagRuns(*pModel), "Page001:10 Page002:10 Page003:5");
    QCOMPARE(paged.shownRows(), "Cam 024..Cam 015");
}

void MultiPageTreeViewTest::hostDeletesTheViewOrTheModel()
{
    auto pModel = recordings(25);
    auto *pPaged = new PagedView;
    pPaged->view.SetSortingEnabled(true, Qt::DisplayRole);
    pPaged->view.SetModel(pModel.get());
    pPaged->show(400);
    QObject::connect(&pPaged->view, &vorel::MultiPageTreeView::SignalTableHeaderClicked, [&pPaged] {
        delete pPaged;
        pPaged = nullptr;
    });
    QHeaderView *pHeader = pPaged->pTree->header();
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(!pPaged);

    PagedView paged;
    auto pGone = recordings(25);
    paged.view.SetModel(pGone.get());
    paged.show(400);
    pGone.reset();
    paged.setTreeHeight(300);
    paged.pTree->setStyleSheet("QTreeView { font-size: 14px; }");
    QCOMPARE(paged.shownRows(), "none");
}

HALVEX_TEST_MAIN(MultiPageTreeViewTest)
#include "MultiPageTreeViewTest.moc"
