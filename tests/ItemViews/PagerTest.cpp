/*
 * Drives two page bars, vorel::PageInfo and vorel::PagerCtrl, by calls, clicks and keys, and
 * checks what they show and which pages they report. The fixtures InfoBar and Pager hold a bar,
 * pointers to its parts and a signal log, and barOf turns the visible parts into one string to
 * compare. log.take() returns the signals since the last take, so a test empties the log before
 * the step it examines. The bars are never shown on screen.
 */
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Controls/LineEdit.h>
#include <vorel/Controls/PushButton.h>
#include <vorel/Controls/SelfDrawnButton.h>
#include <vorel/ItemViews/PageInfo.h>
#include <vorel/ItemViews/PagerCtrl.h>

#include <QValidator>

namespace {

// Recomputes a cell's width from its text. cellsOf and clickCell rely on this matching the
// button's own layout; with another font or padding there, clicks would land on other cells.
int cellWidth(const QString &strText)
{
    QFont font("Arial");
    font.setPointSize(9);
    return QFontMetrics(font).horizontalAdvance(strText) + 10;
}

// The cells that fit the button's width, the current one in brackets.
QString cellsOf(vorel::SelfDrawnButton *pCells)
{
    QStringList cells;
    int iRight = 0;
    for (int i = 0; !pCells->GetButtonText(i).isEmpty(); ++i) {
        const QString strText = pCells->GetButtonText(i);
        // The gap of 6 after a cell is counted with it, so a cell is listed only if its gap fits
        // too.
        iRight += cellWidth(strText) + 6;
        if (iRight > pCells->width())
            break;
        cells << (i == pCells->GetCurIndex() ? '[' + strText + ']' : strText);
    }
    return cells.join(' ');
}

// Clicks the middle of cell iCell, counted from 0 with the ellipses included: in "1 ... 8 9 [10]
// 11 12 ... 20" cell 7 is the right ellipsis. The button is not used here after the click, since a
// slot may have deleted it.
void clickCell(vorel::SelfDrawnButton *pCells, int iCell)
{
    int iLeft = 0;
    for (int i = 0; i < iCell; ++i)
        iLeft += cellWidth(pCells->GetButtonText(i)) + 6;
    QTest::mouseClick(pCells, Qt::LeftButton, {}, QPoint(iLeft + cellWidth(pCells->GetButtonText(iCell)) / 2, 11));
}

// What the bar shows: "Previous 11 12 [13] ... Next", or "" when it is all hidden.
QString barOf(QWidget &pager, QPushButton *pPrevious, vorel::SelfDrawnButton *pCells, QPushButton *pNext)
{
    QStringList parts;
    // isVisibleTo tells whether the part would show if the bar did; isVisible would be false in a
    // bar that is not shown.
    if (pPrevious->isVisibleTo(&pager))
        parts << "Previous";
    if (pCells->isVisibleTo(&pager))
        parts << cellsOf(pCells);
    if (pNext->isVisibleTo(&pager))
        parts << "Next";
    return parts.join(' ');
}

// The page info bar with its parts, which carry no object names: found by their texts.
struct InfoBar
{
    vorel::PageInfo bar;
    // Members are initialised in this order: bar must exist with its children before they are
    // searched and before the log attaches.
    vorel::SelfDrawnButton *pCells = bar.findChild<vorel::SelfDrawnButton *>();
    vorel::PushButton *pPrevious = nullptr;
    vorel::PushButton *pNext = nullptr;
    support::SignalLog log{&bar};

    InfoBar()
    {
        for (auto *pButton : bar.findChildren<vorel::PushButton *>()) {
            if (pButton->text() == "Previous")
                pPrevious = pButton;
            else if (pButton->text() == "Next")
                pNext = pButton;
        }
    }
    QString shown() { return barOf(bar, pPrevious, pCells, pNext); }
};

// The pager with its parts, found by object name. An argument of 0 skips its call, so Pager() is
// the control as constructed, without a count. The constructor drops the signals of its own
// set-up.
struct Pager
{
    vorel::PagerCtrl pager;
    vorel::SelfDrawnButton *pCells = pager.findChild<vorel::SelfDrawnButton *>("m_pPageBtn");
    QPushButton *pPrevious = pager.findChild<QPushButton *>("m_pBtnPrevious");
    QPushButton *pNext = pager.findChild<QPushButton *>("m_pBtnNext");
    QPushButton *pGo = pager.findChild<QPushButton *>("m_pBtnGotoPage");
    vorel::LineEdit *pEdit = pager.findChild<vorel::LineEdit *>("m_pEditPage");
    support::SignalLog log{&pager};

    Pager(uint uiCount = 0, uint uiPage = 0)
    {
        if (uiCount)
            pager.SetPageCount(uiCount);
        if (uiPage)
            pager.ShowSelectedPage(uiPage);
        log.take();
    }
    QString shown() { return barOf(pager, pPrevious, pCells, pNext); }
};

} // namespace

// QtTest runs a slot once for each row that its _data partner adds. A value must have the exact
// type of its column, hence the u suffix on counts and pages.
class PagerTest : public QObject
{
    Q_OBJECT

private slots:
    void infoShowsTheBlockOfThePage_data();
    void infoShowsTheBlockOfThePage();
    void infoJumpsByBlocks();
    void infoReportsAMovedCellTwice_data();
    void infoReportsAMovedCellTwice();
    void infoClickReportsOnce();

    void pagerWindowsTheCells_data();
    void pagerWindowsTheCells();
    void pagerIgnoresPagesOutsideTheCount();
    void pagerCellClicks_data();
    void pagerCellClicks();
    void pagerPreviousAndNext_data();
    void pagerPreviousAndNext();
    void pagerGoTakesTypedPages();
    void pagerKeepsOneValidator();
    void pagerWithoutCountReportsNothing();

    void hostDeletesThePagerWhileItReports();
};

// A block holds ten pages, so page 15 shows 11 to 20, and the block of 23 ends at the count.
// Previous and Next appear when there is a block on that side. A page above the count becomes the
// last one: 99 turns into 23.
void PagerTest::infoShowsTheBlockOfThePage_data()
{
    QTest::addColumn<uint>("count");
    QTest::addColumn<uint>("page");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("log");

    QTest::newRow("middle block") << 23u << 15u << "Previous 11 12 13 14 [15] 16 17 18 19 20 Next"
                                  << "SignalShowPage(15) SignalShowPage(15)";
    QTest::newRow("above the count") << 23u << 99u << "Previous 21 22 [23]"
                                     << "SignalShowPage(23) SignalShowPage(23)";
    // Page 1 takes cell 0 and is reported once, like page 11 below; page 15 takes cell 4 and is
    // reported twice.
    QTest::newRow("first page") << 23u << 1u << "[1] 2 3 4 5 6 7 8 9 10 Next"
                                << "SignalShowPage(1)";
    QTest::newRow("one block") << 10u << 4u << "1 2 3 [4] 5 6 7 8 9 10"
                               << "SignalShowPage(4) SignalShowPage(4)";
    QTest::newRow("lone page of a block") << 11u << 11u << "Previous [11]"
                                          << "SignalShowPage(11)";
    QTest::newRow("page 0") << 23u << 0u << ""
                            << "";
    QTest::newRow("no pages") << 0u << 5u << ""
                              << "";
}

void PagerTest::infoShowsTheBlockOfThePage()
{
    QFETCH(uint, count);
    QFETCH(uint, page);
    QFETCH(QString, bar);
    QFETCH(QString, log);

    InfoBar info;
    QCOMPARE(info.shown(), QString());
    info.bar.SetPageInfo(count);
    QCOMPARE(info.log.take(), QString());
    info.bar.ShowSelectedPage(page);
    QCOMPARE(info.shown(), bar);
    QCOMPARE(info.log.take(), log);
}

// The buttons lead to the first page of the neighbouring block, not to the neighbouring page: from
// 15 to 21 or to 1.
void PagerTest::infoJumpsByBlocks()
{
    InfoBar info;
    info.bar.SetPageInfo(23);
    info.bar.ShowSelectedPage(15);
    info.log.take();

    QTest::mouseClick(info.pNext, Qt::LeftButton);
    QCOMPARE(info.shown(), "Previous [21] 22 23");
    QCOMPARE(info.log.take(), "SignalShowPage(21)");

    info.bar.ShowSelectedPage(15);
    info.log.take();
    QTest::mouseClick(info.pPrevious, Qt::LeftButton);
    QCOMPARE(info.shown(), "[1] 2 3 4 5 6 7 8 9 10 Next");
    QCOMPARE(info.log.take(), "SignalShowPage(1) SignalShowPage(1)");
}

// The cell decides, not the page. Pages 3 and 13 both sit in cell 2, which gives one report; from
// 3 to 5 the highlight moves to cell 4, which gives two. The page already shown is still reported
// once.
void PagerTest::infoReportsAMovedCellTwice_data()
{
    QTest::addColumn<uint>("from");
    QTest::addColumn<uint>("to");
    QTest::addColumn<QString>("log");

    QTest::newRow("same cell of another block") << 3u << 13u << "SignalShowPage(13)";
    QTest::newRow("another cell") << 3u << 5u << "SignalShowPage(5) SignalShowPage(5)";
    QTest::newRow("the same page") << 5u << 5u << "SignalShowPage(5)";
}

void PagerTest::infoReportsAMovedCellTwice()
{
    QFETCH(uint, from);
    QFETCH(uint, to);
    QFETCH(QString, log);

    InfoBar info;
    info.bar.SetPageInfo(23);
    info.bar.ShowSelectedPage(from);
    info.log.take();
    info.bar.ShowSelectedPage(to);
    QCOMPARE(info.log.take(), log);
}

// A click moves the highlight from cell 1 to cell 6, page 11 + 6 = 17, and yet reports once,
// unlike ShowSelectedPage.
void PagerTest::infoClickReportsOnce()
{
    InfoBar info;
    info.bar.SetPageInfo(23);
    info.bar.ShowSelectedPage(12);
    info.log.take();

    clickCell(info.pCells, 6);
    QCOMPARE(info.shown(), "Previous 11 12 13 14 15 16 [17] 18 19 20 Next");
    QCOMPARE(info.log.take(), "SignalShowPage(17)");
    // The page clicked is the current one: Next leaves its block.
    QTest::mouseClick(info.pNext, Qt::LeftButton);
    QCOMPARE(info.log.take(), "SignalShowPage(21)");
}

// Above nine pages the bar has nine cells. Near the start these are 1 to 7, an ellipsis and the
// last page; near the end 1, an ellipsis and the last seven pages; in between, the page with two
// neighbours on both sides, enclosed by ellipses and the outer pages.
void PagerTest::pagerWindowsTheCells_data()
{
    QTest::addColumn<uint>("count");
    QTest::addColumn<uint>("page");
    QTest::addColumn<QString>("bar");

    QTest::newRow("20, near the start") << 20u << 3u << "Previous 1 2 [3] 4 5 6 7 ... 20 Next";
    QTest::newRow("20, first") << 20u << 1u << "[1] 2 3 4 5 6 7 ... 20 Next";
    QTest::newRow("20, middle") << 20u << 10u << "Previous 1 ... 8 9 [10] 11 12 ... 20 Next";
    QTest::newRow("20, near the end") << 20u << 17u << "Previous 1 ... 14 15 16 [17] 18 19 20 Next";
    QTest::newRow("20, last") << 20u << 20u << "Previous 1 ... 14 15 16 17 18 19 [20]";
    QTest::newRow("10, 6 is near the end") << 10u << 6u << "Previous 1 ... 4 5 [6] 7 8 9 10 Next";
    QTest::newRow("9, no ellipsis") << 9u << 9u << "Previous 1 2 3 4 5 6 7 8 [9]";
    QTest::newRow("4 cells") << 4u << 2u << "Previous 1 [2] 3 4 Next";
    QTest::newRow("1 cell") << 1u << 1u << "[1]";
}

void PagerTest::pagerWindowsTheCells()
{
    QFETCH(uint, count);
    QFETCH(uint, page);
    QFETCH(QString, bar);

    Pager pager;
    QCOMPARE(pager.shown(), "Previous [1] 2 3 4 5 6 7 8 9 Next");
    pager.pager.SetPageCount(count);
    pager.pager.ShowSelectedPage(page);
    QCOMPARE(pager.shown(), bar);
    // The page is reported once or twice, so just the start is compared. The log still covers
    // SetPageCount, so the first entry must already be the page asked for.
    QVERIFY(pager.log.take().startsWith(QString("SignalShowPage(%1)").arg(page)));
}

// PageInfo turns a page above the count into the last one; the pager drops the call, with bar and
// log unchanged, for 0 as for 21 of 20.
void PagerTest::pagerIgnoresPagesOutsideTheCount()
{
    Pager pager(20, 10);
    pager.pager.ShowSelectedPage(0);
    pager.pager.ShowSelectedPage(21);
    QCOMPARE(pager.shown(), "Previous 1 ... 8 9 [10] 11 12 ... 20 Next");
    QCOMPARE(pager.log.take(), QString());
}

// An ellipsis leads to the nearest page it hides: around page 10 the cells show 8 to 12, so cell 7
// gives 13 and cell 1 gives 7, with one report. A click on a number reports twice if the new
// layout puts that page in another cell.
void PagerTest::pagerCellClicks_data()
{
    QTest::addColumn<uint>("count");
    QTest::addColumn<uint>("page");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("log");

    QTest::newRow("right ellipsis of the middle") << 20u << 10u << 7 << "Previous 1 ... 11 12 [13] 14 15 ... 20 Next"
                                                  << "SignalShowPage(13)";
    QTest::newRow("left ellipsis of the middle") << 20u << 10u << 1 << "Previous 1 ... 5 6 [7] 8 9 ... 20 Next"
                                                 << "SignalShowPage(7)";
    QTest::newRow("right ellipsis near the start") << 20u << 3u << 7 << "Previous 1 ... 6 7 [8] 9 10 ... 20 Next"
                                                   << "SignalShowPage(8)";
    QTest::newRow("ellipsis for 8 and 9 of 10") << 10u << 5u << 7 << "Previous 1 ... 4 5 6 7 [8] 9 10 Next"
                                                << "SignalShowPage(8)";
    QTest::newRow("highlight stays") << 20u << 3u << 1 << "Previous 1 [2] 3 4 5 6 7 ... 20 Next"
                                     << "SignalShowPage(2)";
    // Page 11 is clicked in cell 5, but the window moves along and shows it in cell 4. Page 20
    // below stays in cell 8 and is reported once.
    QTest::newRow("highlight moves on") << 20u << 10u << 5 << "Previous 1 ... 9 10 [11] 12 13 ... 20 Next"
                                        << "SignalShowPage(11) SignalShowPage(11)";
    QTest::newRow("the last page") << 20u << 10u << 8 << "Previous 1 ... 14 15 16 17 18 19 [20]"
                                   << "SignalShowPage(20)";
}

void PagerTest::pagerCellClicks()
{
    QFETCH(uint, count);
    QFETCH(uint, page);
    QFETCH(int, cell);
    QFETCH(QString, bar);
    QFETCH(QString, log);

    Pager pager(count, page);
    clickCell(pager.pCells, cell);
    QCOMPARE(pager.shown(), bar);
    QCOMPARE(pager.log.take(), log);
}

// The buttons step by one page. One report is sent if the new page lies in the cell beside the old
// highlight, as 4 does after 3. Otherwise there are two: 11 takes cell 4 as 10 did, not cell 5,
// and 15 takes cell 4, not 3.
void PagerTest::pagerPreviousAndNext_data()
{
    QTest::addColumn<uint>("page");
    QTest::addColumn<bool>("next");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("log");

    QTest::newRow("next, highlight stays") << 3u << true << "Previous 1 2 3 [4] 5 6 7 ... 20 Next"
                                           << "SignalShowPage(4)";
    QTest::newRow("next, highlight moves back") << 10u << true << "Previous 1 ... 9 10 [11] 12 13 ... 20 Next"
                                                << "SignalShowPage(11) SignalShowPage(11)";
    QTest::newRow("next into the middle") << 5u << true << "Previous 1 ... 4 5 [6] 7 8 ... 20 Next"
                                          << "SignalShowPage(6) SignalShowPage(6)";
    QTest::newRow("previous to the first") << 2u << false << "[1] 2 3 4 5 6 7 ... 20 Next"
                                           << "SignalShowPage(1)";
    QTest::newRow("previous into the middle") << 16u << false << "Previous 1 ... 13 14 [15] 16 17 ... 20 Next"
                                              << "SignalShowPage(15) SignalShowPage(15)";
}

void PagerTest::pagerPreviousAndNext()
{
    QFETCH(uint, page);
    QFETCH(bool, next);
    QFETCH(QString, bar);
    QFETCH(QString, log);

    Pager pager(20, page);
    QTest::mouseClick(next ? pager.pNext : pager.pPrevious, Qt::LeftButton);
    QCOMPARE(pager.shown(), bar);
    QCOMPARE(pager.log.take(), log);
}

void PagerTest::pagerGoTakesTypedPages()
{
    Pager pager(20, 10);

    // After the 2, the 1 would make 21 and the 5 would make 25. Both exceed the count of 20 and
    // are refused as they are typed.
    QTest::keyClicks(pager.pEdit, "215");
    QCOMPARE(pager.pEdit->text(), "2");
    QTest::keyClick(pager.pEdit, Qt::Key_Return);
    QCOMPARE(pager.shown(), "Previous 1 [2] 3 4 5 6 7 ... 20 Next");
    QCOMPARE(pager.log.take(), "SignalShowPage(2) SignalShowPage(2)");

    // The current page, an empty field and, past the validator, a page above the count change nothing.
    for (const char *szText : {"2", " ", "25", "0"}) {
        // setText does not ask the validator, so the range has to be checked again on Go.
        pager.pEdit->setText(szText);
        QTest::mouseClick(pager.pGo, Qt::LeftButton);
        QCOMPARE(pager.log.take(), QString());
    }
    QCOMPARE(pager.shown(), "Previous 1 [2] 3 4 5 6 7 ... 20 Next");
    pager.pEdit->setText(" 17 ");
    QTest::mouseClick(pager.pGo, Qt::LeftButton);
    QCOMPARE(pager.shown(), "Previous 1 ... 14 15 16 [17] 18 19 20 Next");
    QCOMPARE(pager.log.take(), "SignalShowPage(17) SignalShowPage(17)");
}

// The count is set three times in total, yet the pager may own just one validator, and it must
// enforce the latest count: of 5 pages, 6 is refused and 5 accepted. A new count also empties the
// field.
void PagerTest::pagerKeepsOneValidator()
{
    Pager pager(20, 10);
    pager.pEdit->setText("12");
    pager.pager.SetPageCount(30);
    pager.pager.SetPageCount(5);
    QCOMPARE(pager.pEdit->text(), QString());
    QCOMPARE(pager.pager.findChildren<QValidator *>().size(), 1);
    QTest::keyClicks(pager.pEdit, "6");
    QCOMPARE(pager.pEdit->text(), QString());
    QTest::keyClicks(pager.pEdit, "5");
    QCOMPARE(pager.pEdit->text(), "5");
}

// A new control already displays cells 1 to 9, but without a count neither a button, a cell nor a
// direct ChangePager may report a page.
void PagerTest::pagerWithoutCountReportsNothing()
{
    Pager pager;
    QTest::mouseClick(pager.pNext, Qt::LeftButton);
    clickCell(pager.pCells, 4);
    pager.pager.ChangePager();
    QCOMPARE(pager.log.take(), QString());

    // Cells left from a larger count lead to no page of the smaller one.
    Pager shrunk(20, 15);
    shrunk.pager.SetPageCount(8);
    // Page 15 was current, so Next would mean 16, beyond the new count of 8.
    QTest::mouseClick(shrunk.pNext, Qt::LeftButton);
    QCOMPARE(shrunk.log.take(), QString());
    shrunk.pager.ShowSelectedPage(3);
    QCOMPARE(shrunk.shown(), "Previous 1 2 [3] 4 5 6 7 8 Next");
}

// A slot may delete the widget that is reporting. Both steps, the click from page 10 to 11 and the
// first ShowSelectedPage(15), otherwise report twice, so the delete falls at the first report, and
// the widget's code must not touch its members or send the second afterwards.
void PagerTest::hostDeletesThePagerWhileItReports()
{
    auto *pPager = new vorel::PagerCtrl;
    pPager->SetPageCount(20);
    pPager->ShowSelectedPage(10);
    QObject::connect(pPager, &vorel::PagerCtrl::SignalShowPage, pPager, [pPager] { delete pPager; });
    QPointer<vorel::PagerCtrl> watch(pPager);
    clickCell(pPager->findChild<vorel::SelfDrawnButton *>("m_pPageBtn"), 5);
    QVERIFY(!watch);

    auto *pInfo = new vorel::PageInfo;
    pInfo->SetPageInfo(23);
    QObject::connect(pInfo, &vorel::PageInfo::SignalShowPage, pInfo, [pInfo] { delete pInfo; });
    QPointer<vorel::PageInfo> watchInfo(pInfo);
    pInfo->ShowSelectedPage(15);
    QVERIFY(!watchInfo);
}

HALVEX_TEST_MAIN(PagerTest)
#include "PagerTest.moc"
