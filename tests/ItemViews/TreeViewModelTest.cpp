/*
 * Tests TreeViewModel and its TreeViewItem nodes without the widgets built on them. fill() and
 * node() create the content, dump() reads it back through index() and data(), and a SignalLog
 * attached after the set-up records what the model announces; take() returns the entries so far
 * and starts afresh, so each check covers the calls since the last one. In the logs -1:-1 stands
 * for the invalid index, the root. One test also runs Qt's model tester and a real view, whose
 * header follows the model by its signals alone and so shows any wrong column range.
 */
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/ItemViews/ItemDataRole.h>
#include <vorel/ItemViews/TreeViewItem.h>
#include <vorel/ItemViews/TreeViewModel.h>

#include <QAbstractItemModelTester>
#include <QDate>
#include <QHeaderView>
#include <QTreeView>

namespace {

// The tester wants the invalid index to be at most a drop target; the model's 57 there is contract.
class FlatTreeModel : public vorel::TreeViewModel
{
public:
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        const Qt::ItemFlags flags = TreeViewModel::flags(index);
        // For the invalid index 57 & 8 leaves 8, the drop flag alone.
        return index.isValid() ? flags : flags & Qt::ItemIsDropEnabled;
    }
};

// The log follows the order of emission, not the order of this list.
const QByteArrayList kStructureSignals{"columnsInserted",     "columnsRemoved", "rowsInserted",      "rowsRemoved",
                                       "modelAboutToBeReset", "modelReset",     "headerDataChanged", "dataChanged"};

// Rows of cells whose text is "<row><column>": cameras c0, c1, ... in column 0, then their attributes.
void fill(vorel::TreeViewModel &model, int iRows, int iColumns)
{
    model.insertColumns(0, iColumns);
    model.insertRows(0, iRows);
    for (int iRow = 0; iRow < iRows; ++iRow) {
        for (int iColumn = 0; iColumn < iColumns; ++iColumn)
            model.setData(model.index(iRow, iColumn), QString("%1%2").arg(iRow).arg(iColumn));
    }
}

// "00|01 10|11": the model's cells as seen through index() and data().
QString dump(const QAbstractItemModel &model)
{
    QStringList rows;
    for (int iRow = 0; iRow < model.rowCount(); ++iRow) {
        QStringList cells;
        for (int iColumn = 0; iColumn < model.columnCount(); ++iColumn)
            cells << model.index(iRow, iColumn).data().toString();
        rows << cells.join('|');
    }
    return rows.join(' ');
}

// A node with its text in column 0: node("site", 2) has the children "site0" and "site1". The
// caller owns it until a model or another node accepts it.
vorel::TreeViewItem *node(const QString &strText, int iChildren = 0)
{
    auto *pNode = new vorel::TreeViewItem;
    pNode->SetText(0, strText);
    pNode->InsertChildren(0, iChildren, 1);
    for (int i = 0; i < iChildren; ++i)
        pNode->Child(i)->SetText(0, strText + QString::number(i));
    return pNode;
}

} // namespace

class TreeViewModelTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. headerDataChanged carries a Qt::Orientation, which has to be a
    // registered type before its value can be recorded from the signal.
    void initTestCase() { qRegisterMetaType<Qt::Orientation>(); }
    void passesTheTesterAndKeepsTheHeaderInStep();
    void insertColumnsAnnouncesTheCountItLeaves_data();
    void insertColumnsAnnouncesTheCountItLeaves();
    void headerWritesGrowOnlyHorizontally();
    void storesEveryWrite_data();
    void storesEveryWrite();
    void countsNestedNodesWithoutIndexingThem();
    void insertsUnderAParentWithinItsChildren();
    void copiesOwnTheirChildren();
    void reportsDefaultAndChangedFlags();
    void losingTheLastColumnLosesTheRows();
    void clearsInsideAReset();
};

void TreeViewModelTest::passesTheTesterAndKeepsTheHeaderInStep()
{
    FlatTreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTreeView view;
    view.setModel(&model);
    // The view updates its section count from the announced ranges, so the two numbers part as
    // soon as a range does not match the real change.
    const auto inStep = [&] { return view.header()->count() == model.columnCount(); };

    fill(model, 3, 4);
    QVERIFY(inStep());
    // Writing to section 5 of four widens the model to six columns.
    QVERIFY(model.setHeaderData(5, Qt::Horizontal, "Status"));
    QVERIFY(inStep());
    // Leaves columns 0 and 1. The next two calls add an empty column 2 and remove column 1, so two
    // columns remain, the second one empty.
    QVERIFY(model.insertColumns(0, 2)); // the way header labels replace the columns
    QVERIFY(inStep());
    QVERIFY(model.insertColumns(2, 1));
    QVERIFY(inStep());
    QVERIFY(model.removeColumns(1, 1));
    QVERIFY(inStep());
    QVERIFY(model.insertRow(node("gate"), 1));
    QVERIFY(model.insertRows(0, {node("lobby"), node("yard")}));
    QVERIFY(model.setData(model.index(0, 1), "online"));
    // The rows were lobby, yard, 00, gate, 10 and 20; removing two from row 1 on takes out yard
    // and 00.
    QVERIFY(model.removeRows(1, 2));
    QCOMPARE(dump(model), "lobby|online gate| 10| 20|");
    model.Clear();
    QVERIFY(model.insertRows(0, 2));
    // Clear() kept the columns, so the two new rows have cells again. Removing every column must
    // take these rows along.
    QVERIFY(model.removeColumns(0, model.columnCount()));
    QVERIFY(inStep());
    QCOMPARE(model.rowCount(), 0);
}

void TreeViewModelTest::insertColumnsAnnouncesTheCountItLeaves_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("log");

    // An accepted call leaves exactly column + count columns, whatever the count was before. From
    // four columns, (4, 2) gives six and adds 4 and 5, (0, 2) gives two and removes 2 and 3, (1,
    // 3) gives four and announces nothing, and (3, 2) gives five and adds 4. Cells that remain
    // keep their place and text. The column must lie between 0 and the current count, and the
    // count must be above 0.
    QTest::newRow("at the end") << 4 << 2 << true << "00|01|02|03||"
                                << "columnsInserted(-1:-1,4,5)";
    QTest::newRow("cut inside") << 0 << 2 << true << "00|01"
                                << "columnsRemoved(-1:-1,2,3)";
    QTest::newRow("inside, same count") << 1 << 3 << true << "00|01|02|03"
                                        << "";
    QTest::newRow("widening inside") << 3 << 2 << true << "00|01|02|03|"
                                     << "columnsInserted(-1:-1,4,4)";
    QTest::newRow("past the end") << 5 << 1 << false << "00|01|02|03"
                                  << "";
    QTest::newRow("negative") << -1 << 1 << false << "00|01|02|03"
                              << "";
    QTest::newRow("no columns") << 2 << 0 << false << "00|01|02|03"
                                << "";
}

void TreeViewModelTest::insertColumnsAnnouncesTheCountItLeaves()
{
    QFETCH(int, column);
    QFETCH(int, count);
    QFETCH(bool, accepted);
    QFETCH(QString, cells);
    QFETCH(QString, log);

    vorel::TreeViewModel model;
    fill(model, 1, 4);
    support::SignalLog signalLog(&model, kStructureSignals);

    // The parent does not matter: columns belong to the whole tree.
    QCOMPARE(model.insertColumns(column, count, model.index(0, 0)), accepted);
    QCOMPARE(signalLog.take(), log);
    QCOMPARE(dump(model), cells);
}

void TreeViewModelTest::headerWritesGrowOnlyHorizontally()
{
    vorel::TreeViewModel model;
    fill(model, 1, 2);
    QVERIFY(model.setHeaderData(0, Qt::Horizontal, "Camera"));
    support::SignalLog log(&model, kStructureSignals);

    // Section 3 of two adds columns 2 and 3, and their insertion is announced before the header
    // change, so that a view knows the section by then.
    QVERIFY(model.setHeaderData(3, Qt::Horizontal, "Status"));
    QCOMPARE(log.take(), "columnsInserted(-1:-1,2,3) headerDataChanged(1,3,3)");
    QCOMPARE(model.columnCount(), 4);

    // Vertical headers are not stored, though both writes report success: row 0 exists and is
    // announced, row 7 does not and is passed over. Orientation 1 in the log is horizontal, 2
    // vertical.
    QVERIFY(model.setHeaderData(0, Qt::Vertical, "first"));
    QVERIFY(model.setHeaderData(7, Qt::Vertical, "no such row"));
    QCOMPARE(log.take(), "headerDataChanged(2,0,0)");
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), "Camera");
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());

    QVERIFY(!model.setHeaderData(-1, Qt::Horizontal, "refused"));
    QCOMPARE(log.take(), "");
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical})
        QCOMPARE(model.headerData(9, orientation, Qt::TextAlignmentRole).toInt(), 129);
}

void TreeViewModelTest::storesEveryWrite_data()
{
    QTest::addColumn<int>("firstRole");
    QTest::addColumn<QVariant>("first");
    QTest::addColumn<QVariant>("second");

    const QDate day(2024, 3, 9);
    // Pairs that a comparison after conversion can take for equal: midnight of a day becomes that
    // day, and "007" becomes 7. Skipping such a write as unchanged would keep the old type.
    QTest::newRow("date after its midnight") << int(Qt::DisplayRole) << QVariant(day.startOfDay()) << QVariant(day);
    QTest::newRow("padded text after a number") << int(Qt::DisplayRole) << QVariant(7) << QVariant("007");
    QTest::newRow("the same value again") << int(Qt::DisplayRole) << QVariant("Lobby") << QVariant("Lobby");
    QTest::newRow("edit role is the display role") << int(Qt::EditRole) << QVariant("Lobby") << QVariant("Gate");
}

void TreeViewModelTest::storesEveryWrite()
{
    QFETCH(int, firstRole);
    QFETCH(QVariant, first);
    QFETCH(QVariant, second);

    vorel::TreeViewModel model;
    fill(model, 1, 1);
    const QModelIndex cell = model.index(0, 0);
    QVERIFY(model.setData(cell, first, firstRole));
    support::SignalLog log(&model, {"dataChanged"});

    QVERIFY(model.setData(cell, second, Qt::DisplayRole));
    // Even the same value is announced. The role list after the last comma is empty, which in Qt
    // means that any role may have changed.
    QCOMPARE(log.take(), "dataChanged(0:0,0:0,)");
    // The type is checked as well as the value, and through the edit role, which shares its
    // storage with the display role.
    QCOMPARE(cell.data(Qt::EditRole).userType(), second.userType());
    QCOMPARE(cell.data(Qt::DisplayRole), second);
}

void TreeViewModelTest::countsNestedNodesWithoutIndexingThem()
{
    vorel::TreeViewModel model;
    model.insertColumns(0, 1);
    model.insertRows(0, {node("site", 2), node("gate")});
    const QModelIndex site = model.index(0, 0);

    // The count includes the nested nodes, but the model gives no index for them and denies having
    // children there. They can be reached through GetItem() alone.
    QCOMPARE(model.rowCount(site), 2);
    QVERIFY(!model.index(0, 0, site).isValid());
    QVERIFY(!model.hasChildren(site));
    QVERIFY(model.hasChildren());
    QCOMPARE(model.GetItem(site)->Child(1)->data(0, Qt::DisplayRole).toString(), "site1");

    // An expanded view shows the flat table, with no rows of invalid indexes below the site.
    QTreeView view;
    view.setModel(&model);
    view.expandAll();
    // If the view had opened the site, the row below it would be one of its children and not the
    // gate.
    QCOMPARE(view.indexBelow(site), model.index(1, 0));
}

void TreeViewModelTest::insertsUnderAParentWithinItsChildren()
{
    vorel::TreeViewModel model;
    fill(model, 3, 1);
    const QModelIndex parent = model.index(0, 0);
    support::SignalLog log(&model, {"rowsInserted"});

    // Row 2 exists at the top level but not below the first row, which has no children yet.
    const QList<vorel::TreeViewItem *> refused{node("a"), node("b")};
    QVERIFY(!model.insertRows(2, refused, parent));
    // Position 1 is also past the end of an empty child list. The row is checked against the given
    // parent's children, not against the three top-level rows.
    QVERIFY(!model.insertRow(refused[0], 1, parent));
    QCOMPARE(log.take(), "");
    // A refused call does not take over the nodes, so the test still has to delete them. The
    // accepted ones below belong to the tree.
    qDeleteAll(refused);

    QVERIFY(model.insertRows(0, {node("a"), node("b")}, parent));
    QCOMPARE(log.take(), "rowsInserted(0:0,0,1)");
    vorel::TreeViewItem *pParent = model.GetItem(parent);
    QCOMPARE(pParent->ChildCount(), 2);
    QCOMPARE(pParent->Child(1)->parent(), pParent);
    QCOMPARE(pParent->Child(1)->ChildNumber(), 1);
}

void TreeViewModelTest::copiesOwnTheirChildren()
{
    vorel::TreeViewItem site;
    site.InsertChilds(0, {node("lobby", 2), node("gate")});

    vorel::TreeViewItem copy(site);
    QCOMPARE(copy.ChildCount(), 2);
    // The copy is deep: it has its own children, which point to the copy as their parent, and
    // their children come along too.
    QVERIFY(copy.Child(0) != site.Child(0));
    QCOMPARE(copy.Child(0)->parent(), &copy);
    QCOMPARE(copy.Child(0)->Child(1)->data(0, Qt::DisplayRole).toString(), "lobby1");

    // Assignment lets go of the old children; from a node of its own subtree too.
    vorel::TreeViewItem other;
    other.InsertChilds(0, {node("yard", 3)});
    other = site;
    QCOMPARE(other.Child(1)->data(0, Qt::DisplayRole).toString(), "gate");
    // The next assignment copies a node into its own child, so the source contains the target. The
    // child must end up with copies of both original children and keep pLobby as its parent.
    vorel::TreeViewItem *pLobby = other.Child(0);
    QCOMPARE(pLobby->parent(), &other);
    *pLobby->Child(0) = *pLobby;
    QCOMPARE(pLobby->Child(0)->parent(), pLobby);
    QCOMPARE(pLobby->Child(0)->ChildCount(), 2);
    // The source is one of the children that the assignment lets go of, so its content has to be
    // copied before they are deleted. pLobby must not be used after this line.
    other = *pLobby;
    QCOMPARE(other.ChildCount(), 2);
    QCOMPARE(other.Child(0)->parent(), &other);
    // The parent is not part of what is copied: pLobby had one, while other stays a root.
    QVERIFY(!other.parent());
    const vorel::TreeViewItem &self = other;
    other = self;
    QCOMPARE(other.ChildCount(), 2);
}

void TreeViewModelTest::reportsDefaultAndChangedFlags()
{
    vorel::TreeViewModel model;
    fill(model, 1, 2);
    const QModelIndex cell = model.index(0, 1);
    QCOMPARE(int(model.flags(cell)), 57);
    QCOMPARE(int(model.flags({})), 57);
    support::SignalLog log(&model, {"dataChanged"});

    // The node stands for the whole row, so its setters take a column; here that is column 1.
    vorel::TreeViewItem *pRow = model.GetItem(cell);
    pRow->SetEnabled(1, false);
    // Disabling takes away just 32 of the 57.
    QCOMPARE(model.flags(cell), Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable);
    pRow->SetFlags(1, Qt::ItemIsEnabled | Qt::ItemIsEditable);
    // Enabling adds a flag and does not restore the defaults, so the cell stays editable and not
    // selectable.
    pRow->SetEnabled(1, true);
    QCOMPARE(model.flags(cell), Qt::ItemIsEnabled | Qt::ItemIsEditable);
    QCOMPARE(int(model.flags(model.index(0, 0))), 57);
    // Changes made directly on the node bypass the model, which therefore announces nothing.
    QCOMPARE(log.take(), "");

    QVERIFY(model.setData(cell, int(Qt::ItemIsEnabled), vorel::ItemFlagsRole));
    QCOMPARE(model.flags(cell), Qt::ItemIsEnabled);
}

void TreeViewModelTest::losingTheLastColumnLosesTheRows()
{
    vorel::TreeViewModel model;
    fill(model, 2, 2);
    // A row node may hold more columns than the model shows.
    QVERIFY(model.setData(model.index(0, 4), "hidden"));
    QCOMPARE(model.GetItem(model.index(0, 0))->ColumnCount(), 5);
    QCOMPARE(model.columnCount(), 2);
    support::SignalLog log(&model, kStructureSignals);

    // Refused because columns 1 and 2 do not both exist in the model, even though the row node
    // holds five.
    QVERIFY(!model.removeColumns(1, 2));
    QVERIFY(model.removeColumns(1, 1));
    QVERIFY(model.removeColumns(0, 1));
    // The rows go after the last column, as a separate announcement, because rows without columns
    // have no cells to index.
    QCOMPARE(log.take(), "columnsRemoved(-1:-1,1,1) columnsRemoved(-1:-1,0,0) rowsRemoved(-1:-1,0,1)");
    QCOMPARE(model.rowCount(), 0);
}

void TreeViewModelTest::clearsInsideAReset()
{
    vorel::TreeViewModel model;
    fill(model, 2, 1);
    support::SignalLog log(&model, kStructureSignals);

    model.Clear();
    // The removal of the rows is announced inside the reset; with no rows left, the second call
    // sends the reset signals alone. The column survives both.
    QCOMPARE(log.take(), "modelAboutToBeReset rowsRemoved(-1:-1,0,1) modelReset");
    model.Clear();
    QCOMPARE(log.take(), "modelAboutToBeReset modelReset");
    QCOMPARE(model.columnCount(), 1);
}

HALVEX_TEST_MAIN(TreeViewModelTest)
#include "TreeViewModelTest.moc"
