/*
 * Drives a WidgetLayoutMgr on real panes and reads the result back from the container's grid
 * layout. init() writes the layout file and makes an empty container, start() adds named panes and
 * hands both to the manager, and grid() tells as text which pane sits in which cell. One manager
 * serves all the tests, so cleanup() has to detach it from the old panes before they are deleted.
 * Pane numbers follow the host's order, while positions are places in the layout; the two differ
 * once panes have been swapped.
 */
#include "LayoutFixture.h"

#include "Support/System.h"
#include "Support/TestMain.h"

#include <vorel/SplitLayout/LayoutElementConfig.h>
#include <vorel/SplitLayout/WidgetLayoutMgr.h>

#include <QGridLayout>

#include <climits>

using vorel::LayoutElementConfig;
using vorel::WidgetLayoutMgr;
using SplitType = vorel::struSplitTypeData::SplitType;

namespace {

/// Counts its own destruction, so that a test sees which layouts the manager deleted.
class CountedConfig : public LayoutElementConfig
{
public:
    explicit CountedConfig(int *pDeleted)
        : m_pDeleted(pDeleted)
    {
        SetLayoutWndCount(1);
        SetLayoutRowstretch("1");
        SetLayoutColumnstretch("1");
        AddElementItem({"QWidget", 0, 0, 0, 1, 1});
    }
    ~CountedConfig() override { ++*m_pDeleted; }

private:
    // Points at a counter in the test, which must outlive the layout because the destructor writes
    // to it.
    int *m_pDeleted;
};

} // namespace

class WidgetLayoutMgrTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void placesThePanesOfAType();
    void panesBeyondTheWindowCountAreHidden();
    void reDisplayRebuildsOnlyWhenNeeded();
    void swapsMoveWidgetsBetweenPositions();
    void layoutWidgetsFollowTheHostsOrder();
    void neighbours_data();
    void neighbours();
    void maximising();
    void suitableType_data();
    void suitableType();
    void hostLayouts();
    void unusableElementsAreSkipped();
    void hostMayDeletePanesAndContainer();

private:
    /// Starts the manager on the fixture file with that many panes, showing the type.
    bool start(int iPanes, int iType);
    /// Pane names by their place in the grid, row by row: "p0 p1 / p2 p3".
    QString grid() const;
    QWidget *pane(int i) const { return m_panes.at(i); }

    QTemporaryDir m_dir;
    QString m_strFile;
    std::unique_ptr<QWidget> m_pContainer;
    // In the host's order and not owning: the container is the parent and deletes the panes.
    // init() clears the stale pointers.
    QList<QWidget *> m_panes;
    WidgetLayoutMgr m_manager;
};

void WidgetLayoutMgrTest::init()
{
    m_strFile = m_dir.filePath("standard.xml");
    // Elements per type: 1 has 1, 2 has 4, 3 has 6, 4 has 9, 8 has 16, 7 has 3 with a spacer in
    // the middle, and 201 has 2. Type 3 starts with an element of 2 x 2 cells, with two beside it
    // and three below. The results in suitableType_data() depend on these counts.
    support::writeFile(
        m_strFile, fixture::file(fixture::plainEntry(1, "One", 1, 1) + fixture::plainEntry(2, "Quad", 2, 2)
                                 + fixture::entry(3, "Big", 3, 3,
                                                  {"0,0,2,2", "0,2,1,1", "1,2,1,1", "2,0,1,1", "2,1,1,1", "2,2,1,1"})
                                 + fixture::plainEntry(4, "Nine", 3, 3) + fixture::plainEntry(8, "Sixteen", 4, 4)
                                 + fixture::entry(7, "Spacers", 1, 3, {"0,0,1,1", "s:0,1,1,1", "0,2,1,1"})
                                 + fixture::plainEntry(201, "Lobby", 1, 2)));
    m_pContainer = std::make_unique<QWidget>();
    m_pContainer->resize(400, 300);
    m_panes.clear();
}

void WidgetLayoutMgrTest::cleanup()
{
    // This must come before the container goes, since that deletes the panes too and the next test
    // uses the same manager.
    m_manager.Init(QStringList(), m_pContainer.get(), {}, SplitType(0));
    m_pContainer.reset();
}

bool WidgetLayoutMgrTest::start(int iPanes, int iType)
{
    for (int i = 0; i < iPanes; ++i) {
        auto *pPane = new QWidget(m_pContainer.get());
        pPane->setObjectName(QString("p%1").arg(i));
        m_panes << pPane;
    }
    const bool bShown = m_manager.Init(m_strFile, m_pContainer.get(), m_panes, SplitType(iType));
    // Children count as visible only once their parent is shown, so the isVisible() checks need
    // this.
    m_pContainer->show();
    return bShown;
}

QString WidgetLayoutMgrTest::grid() const
{
    auto *pGrid = qobject_cast<QGridLayout *>(m_pContainer->layout());
    if (!pGrid)
        return "no grid";
    QStringList rows;
    for (int r = 0; r < pGrid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < pGrid->columnCount(); ++c) {
            // A spanning item is found at each cell it covers, so a pane of 2 x 2 appears four
            // times. "-" is an empty cell, "s" an item without a widget.
            QLayoutItem *pItem = pGrid->itemAtPosition(r, c);
            cells << (!pItem ? "-" : pItem->widget() ? pItem->widget()->objectName() : "s");
        }
        rows << cells.join(' ');
    }
    return rows.join(" / ");
}

void WidgetLayoutMgrTest::placesThePanesOfAType()
{
    // Three panes for four places: the placing stops at the missing fourth, and the call still succeeds.
    QVERIFY(start(3, 2));
    QCOMPARE(grid(), QString("p0 p1 / p2 -"));
    for (QWidget *pPane : m_panes)
        QVERIFY(pPane->isVisible());

    QVERIFY(m_manager.ReDisplay(SplitType(3)));
    QCOMPARE(grid(), QString("p0 p0 p1 / p0 p0 p2 / - - -"));
    QCOMPARE(m_manager.GetSplitType(), SplitType(3));
    int iRows = 0, iColumns = 0;
    m_manager.GetWidgetSpan(pane(0), iRows, iColumns);
    QCOMPARE(QPoint(iRows, iColumns), QPoint(2, 2));
    // Type 3 has six elements, so index 9 is out of range and both values change from 2 to -1.
    m_manager.GetWidgetSpanByIndex(SplitType(3), 9, iRows, iColumns);
    QCOMPARE(QPoint(iRows, iColumns), QPoint(-1, -1));
}

void WidgetLayoutMgrTest::panesBeyondTheWindowCountAreHidden()
{
    QVERIFY(start(6, 2));
    QCOMPARE(grid(), QString("p0 p1 / p2 p3"));
    QVERIFY(!pane(4)->isVisible() && !pane(5)->isVisible());
    QVERIFY(m_manager.ReDisplay(SplitType(7)));
    // The spacer uses up position 1, so p1 is passed over and p2 comes third. p1 is within the
    // window count of 3 and is not hidden, though it has no cell; p3 is beyond the count and is.
    QCOMPARE(grid(), QString("p0 s p2"));
    QVERIFY(pane(1)->isHidden() == false && pane(3)->isHidden());
}

void WidgetLayoutMgrTest::reDisplayRebuildsOnlyWhenNeeded()
{
    QVERIFY(start(4, 2));
    // QPointer turns null when the layout is deleted. Comparing addresses alone could miss a
    // rebuild, as a new layout may get the old address.
    QPointer<QLayout> pLayout = m_pContainer->layout();
    QVERIFY(m_manager.ReDisplay(SplitType(2)));
    QCOMPARE(m_pContainer->layout(), pLayout.data());

    QVERIFY(m_manager.ReDisplay(SplitType(201)));
    pLayout = m_pContainer->layout();
    QVERIFY(m_manager.ReDisplay(SplitType(201)));
    QVERIFY(!pLayout); // a custom type is rebuilt every time

    // A type without a layout fails every time, though it counts as shown, and the grid stays.
    pLayout = m_pContainer->layout();
    QVERIFY(!m_manager.ReDisplay(SplitType(99)));
    QVERIFY(!m_manager.ReDisplay(SplitType(99)));
    QCOMPARE(m_manager.GetSplitType(), SplitType(99));
    QCOMPARE(m_pContainer->layout(), pLayout.data());
}

void WidgetLayoutMgrTest::swapsMoveWidgetsBetweenPositions()
{
    QVERIFY(start(10, 2));
    // Swapping a position with itself succeeds and changes nothing; 99 is beyond the ten panes and
    // is refused.
    QVERIFY(m_manager.SwitchDisplay(2, 2));
    QVERIFY(!m_manager.SwitchDisplay(0, 99));
    QVERIFY(m_manager.SwitchDisplay(0, 3));
    QCOMPARE(grid(), QString("p3 p1 / p2 p0"));
    // p5 lies beyond the four windows until now; the swap brings it into p1's place.
    QVERIFY(m_manager.SwitchDisplay(pane(1), pane(5)));
    QCOMPARE(grid(), QString("p3 p5 / p2 p0"));
    QCOMPARE(m_manager.IndexOf(pane(5)), 1);

    // A foreign widget counts as position 0.
    QWidget foreign;
    QCOMPARE(m_manager.IndexOf(&foreign), 0);
    QVERIFY(m_manager.SwitchDisplay(&foreign, pane(2)));
    QCOMPARE(grid(), QString("p2 p5 / p3 p0"));

    m_manager.ResetSwitch();
    QCOMPARE(grid(), QString("p0 p1 / p2 p3"));
}

void WidgetLayoutMgrTest::layoutWidgetsFollowTheHostsOrder()
{
    QVERIFY(start(5, 2));
    QVERIFY(m_manager.SwitchDisplay(0, 3));
    QList<QWidget *> widgets;
    // The swap shows the difference: this call keeps the host's order, while GetAllWidgets() goes
    // by position and includes p4, which has no window.
    m_manager.GetLayoutWidgets(widgets);
    QCOMPARE(widgets, m_panes.mid(0, 4));
    m_manager.GetAllWidgets(widgets);
    QCOMPARE(widgets, (QList<QWidget *>{pane(3), pane(1), pane(2), pane(0), pane(4)}));

    // More windows than panes: as many as there are.
    QVERIFY(m_manager.ReDisplay(SplitType(8)));
    m_manager.GetLayoutWidgets(widgets);
    QCOMPARE(widgets, m_panes);

    m_manager.ReDisplay(SplitType(99));
    // Has to stand before the call. QtTest fails a test whose announced message does not arrive,
    // so this also checks that the warning is given.
    QTest::ignoreMessage(QtWarningMsg, "CWidgetLayoutMgr::GetLayoutWidgets: pElementConfig == NULL");
    m_manager.GetLayoutWidgets(widgets);
    QVERIFY(widgets.isEmpty());
}

void WidgetLayoutMgrTest::neighbours_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("expected");

    QTest::newRow("previous wraps") << 2 << 0 << int(WidgetLayoutMgr::Previous) << 3;
    QTest::newRow("next wraps") << 2 << 3 << int(WidgetLayoutMgr::Next) << 0;
    QTest::newRow("above") << 2 << 2 << int(WidgetLayoutMgr::Above) << 0;
    QTest::newRow("below") << 2 << 0 << int(WidgetLayoutMgr::Below) << 2;
    QTest::newRow("nothing above") << 2 << 0 << int(WidgetLayoutMgr::Above) << 0;
    // Element 0 covers rows 0 and 1, so what lies below starts in row 2, where element 3 shares
    // its column.
    QTest::newRow("below a big window") << 3 << 0 << int(WidgetLayoutMgr::Below) << 3;
    QTest::newRow("above, beside a big window") << 3 << 2 << int(WidgetLayoutMgr::Above) << 1;
    // Type 7 has three elements with the spacer, so 2 + 1 wraps to 0 although there is a fourth
    // pane.
    QTest::newRow("next counts spacers") << 7 << 2 << int(WidgetLayoutMgr::Next) << 0;
    QTest::newRow("an unknown direction") << 2 << 1 << 9 << 1;
}

void WidgetLayoutMgrTest::neighbours()
{
    QFETCH(int, type);
    QFETCH(int, from);
    QFETCH(int, direction);
    QFETCH(int, expected);

    QVERIFY(start(4, type));
    QCOMPARE(m_manager.GetWidget(pane(from), WidgetLayoutMgr::Direction(direction)), pane(expected));
}

void WidgetLayoutMgrTest::maximising()
{
    QVERIFY(start(4, 2));
    m_manager.ShowMaximized(2);
    QCOMPARE(grid(), QString("p2"));
    QVERIFY(m_manager.GetMaxState() && m_manager.Maximized(pane(2)) && pane(0)->isHidden());
    // Type 2 is the current type already, but the maximised state makes this call rebuild the
    // grid.
    QVERIFY(m_manager.ReDisplay(SplitType(2))); // leaves the maximised view
    QCOMPARE(grid(), QString("p0 p1 / p2 p3"));
    QVERIFY(!m_manager.GetMaxState());

    m_manager.ShowMaximized(pane(1));
    m_manager.ShowNormal();
    QCOMPARE(grid(), QString("p0 p1 / p2 p3"));

    // With one window there is nothing to maximise, and nothing to return from.
    QVERIFY(m_manager.ReDisplay(SplitType(1)));
    m_manager.ShowMaximized(pane(0));
    QVERIFY(!m_manager.GetMaxState());
    QWidget foreign;
    QVERIFY(m_manager.ReDisplay(SplitType(2)));
    // Here a foreign widget is ignored, whereas SwitchDisplay() takes it for position 0.
    m_manager.ShowMaximized(&foreign);
    QVERIFY(!m_manager.GetMaxState());
}

void WidgetLayoutMgrTest::suitableType_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("expected");

    // Type 3 with 6 windows is the smallest layout with at least 5.
    QTest::newRow("fewest that hold five") << 5 << 64 << 3;
    QTest::newRow("reversed range") << 10 << 9 << 0;
    QTest::newRow("widest range") << 0 << INT_MAX << 1;
    QTest::newRow("the earlier of two with nine") << 9 << 9 << 4;
    // The largest layout has 16 windows, and 0 stands for no match.
    QTest::newRow("none fits") << 17 << 63 << 0;
}

void WidgetLayoutMgrTest::suitableType()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, expected);

    support::writeFile(m_dir.filePath("more.xml"), fixture::file(fixture::plainEntry(18, "Nine again", 3, 3)));
    // The order of the files matters: types 4 and 18 both have nine windows, and 4 wins because
    // its file is listed first.
    QVERIFY(m_manager.Init(QStringList{m_strFile, m_dir.filePath("more.xml")}, m_pContainer.get(), {}, SplitType(2)));
    QCOMPARE(m_manager.GetSuitableLayoutType(minimum, maximum), SplitType(expected));
}

void WidgetLayoutMgrTest::hostLayouts()
{
    QVERIFY(start(2, 2));
    int iDeleted = 0;
    auto *pFirst = new CountedConfig(&iDeleted);
    // The manager takes the layout over as type 400 and deletes it when another one replaces it,
    // so the test must not delete it.
    QVERIFY(m_manager.ReDisplay(pFirst));
    QCOMPARE(m_manager.GetSplitType(), SplitType(400));
    QCOMPARE(m_manager.GetLayoutNameByType(SplitType(400)), QString("400"));
    QVERIFY(m_manager.ReDisplay(pFirst)); // its own layout again: kept
    QCOMPARE(iDeleted, 0);
    QVERIFY(m_manager.ReDisplay(new CountedConfig(&iDeleted)));
    QCOMPARE(iDeleted, 1);

    // A layout the manager holds under another type is shown from a copy; the original stays where it was.
    LayoutElementConfig *pQuad = m_manager.GetLayoutElementConfig(SplitType(2));
    QVERIFY(m_manager.ReDisplay(pQuad));
    QCOMPARE(m_manager.GetLayoutElementConfig(SplitType(2)), pQuad);
    QCOMPARE(pQuad->GetLayoutSplitType(), SplitType(2));
    QCOMPARE(m_manager.GetWndCountByType(SplitType(400)), 4);
    // The copy of type 2 has replaced the second counted layout. Both are gone now, so neither can
    // write to iDeleted after it goes out of scope.
    QCOMPARE(iDeleted, 2);
    QVERIFY(!m_manager.ReDisplay(static_cast<LayoutElementConfig *>(nullptr)));
}

void WidgetLayoutMgrTest::unusableElementsAreSkipped()
{
    support::writeFile(m_strFile, fixture::file(fixture::entry(2, "Odd", 2, 2,
                                                               {"-1,0,1,1", "0,0,2147483647,1", "2000000000,0,1,1",
                                                                "0,1,1,1", "1,1,0,1", "1,0,-1,1", "0,255,1,2"})));
    // No layout has type 0, so this loads the file, shows nothing and returns false. The odd
    // elements are not placed until ReDisplay(), after the warning has been announced.
    QVERIFY(!start(7, 0));
    // The row span of 0 causes this: from row 1 it ends in row 1 + 0 - 1 = 0. That element does
    // reach QGridLayout.
    QTest::ignoreMessage(QtWarningMsg, "QGridLayout: Multi-cell fromRow greater than toRow");
    QVERIFY(m_manager.ReDisplay(SplitType(2)));
    // Skipped elements still use up their panes, so element 3 gets p3 and the first cell stays
    // empty.
    QVERIFY(grid().startsWith("- p3"));
    // The neighbour search works out edges in 64 bits: a span of INT_MAX is far away, not above.
    QCOMPARE(m_manager.GetWidget(pane(3), WidgetLayoutMgr::Above), pane(3));
}

void WidgetLayoutMgrTest::hostMayDeletePanesAndContainer()
{
    QVERIFY(start(4, 2));
    delete m_panes.takeAt(1);
    // The deleted pane keeps its position, and placing stops there, so p2 and p3 stay out of the
    // grid as well.
    QVERIFY(m_manager.ReDisplay(SplitType(8)));
    QCOMPARE(grid(), QString("p0 - - - / - - - - / - - - - / - - - -"));
    QList<QWidget *> widgets;
    m_manager.GetAllWidgets(widgets);
    QCOMPARE(widgets.size(), 3);

    // Deletes the remaining panes too. The manager has to notice both losses: ReDisplay() fails,
    // and ShowMaximized() must not touch them.
    m_pContainer.reset();
    QVERIFY(!m_manager.ReDisplay(SplitType(2)));
    m_manager.ShowMaximized(0);
    // cleanup() hands the container to Init(), so there has to be one again.
    m_pContainer = std::make_unique<QWidget>();
}

HALVEX_TEST_MAIN(WidgetLayoutMgrTest)
#include "WidgetLayoutMgrTest.moc"
