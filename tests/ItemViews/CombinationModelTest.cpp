/*
 * Checks vorel::CombinationModel, which holds copies of the rows of several source models, one
 * source after the other, with the host's own rows behind them. The tests change a source, then
 * compare the copied tree as text and map indexes both ways, at times from a slot that runs in the
 * middle of the change. Copied supplies two joined sources and a QAbstractItemModelTester that
 * turns a broken model contract into a test failure. In the tree text a space separates rows, "|"
 * separates columns and brackets hold children.
 */
#include "JoinText.h"
#include "Support/TestMain.h"

#include <vorel/ItemViews/CombinationModel.h>
#include <vorel/ItemViews/StandardItem.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

using jointext::makeModel;
using jointext::treeText;

namespace {

// Hosts reach the mapping through a model of their own.
class DeviceCopies : public vorel::CombinationModel
{
public:
    DeviceCopies() = default;

    using CombinationModel::GetModel;
    using CombinationModel::GetSourceModel;
    using CombinationModel::MapFromSource;
    using CombinationModel::MapToSource;
    using CombinationModel::RemoveAllModels;
    using CombinationModel::RemoveModel;
};

// Rows 0 to 2 are copies of a, rows 3 and 4 of b. Members die in reverse order: the tester before
// the model it watches, and that model before its sources.
struct Copied
{
    Copied()
    {
        // The tester member already exists when this body runs, so it watches both additions as
        // well.
        copies.AddModel(a.get());
        copies.AddModel(b.get());
    }

    std::unique_ptr<QStandardItemModel> a = makeModel("a0|x a1|y a2|z");
    std::unique_ptr<QStandardItemModel> b = makeModel("b0 b1");
    DeviceCopies copies;
    QAbstractItemModelTester tester{&copies, QAbstractItemModelTester::FailureReportingMode::QtTest};
};

} // namespace

class CombinationModelTest : public QObject
{
    Q_OBJECT

private slots:
    void placesCopiesInSourceOrder();
    void refusesSources();
    void copiesInsertedRowsWithTheirSubtrees();
    void copiesRowsMadeCellByCell();
    void mapsPastRowsBeingRemoved();
    void copiesChangedCellsWithTheirFlags();
    void writesThroughToTheSource();
    void dropsOnlyTheSourcesRows();
    void copiesSortedAndClearedSourcesAgain();
    void copiesReplacedItemsWithTheirSubtrees();
    void copiesColumnChangesAndSortsBelowTheTopLevel();
    void replacedCopyLeavesNoIndexOnItsEmptyCells();
};

void CombinationModelTest::placesCopiesInSourceOrder()
{
    Copied copied;
    QSignalSpy about(&copied.copies, &vorel::CombinationModel::SignalModelAboutToBeInserted);
    QSignalSpy inserted(&copied.copies, &vorel::CombinationModel::SignalModelInserted);
    // Placed between a and b, c0 becomes row 3 and b's rows move from 3 and 4 to 4 and 5. As c is
    // declared after copied, it is destroyed while still joined.
    auto c = makeModel("c0[c00]");
    QVERIFY(copied.copies.InsertModel(1, c.get()));
    QCOMPARE(about.count(), 1);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(treeText(copied.copies), "a0 a1 a2 c0[c00] b0 b1");
    QCOMPARE(copied.copies.GetModel(1), c.get());
    QCOMPARE(copied.copies.GetSourceModel(copied.copies.index(4, 0)), copied.b.get());
    QCOMPARE(copied.copies.MapFromSource(copied.b->index(1, 0)), copied.copies.index(5, 0));
    QCOMPARE(copied.copies.MapToSource(copied.copies.index(0, 0, copied.copies.index(3, 0))),
             c->index(0, 0, c->index(0, 0)));
}

void CombinationModelTest::refusesSources()
{
    Copied copied;
    QSignalSpy about(&copied.copies, &vorel::CombinationModel::SignalModelAboutToBeInserted);
    auto d = makeModel("d0");
    QVERIFY(!copied.copies.AddModel(nullptr));
    QVERIFY(!copied.copies.AddModel(copied.a.get()));
    // With two sources joined, position 3 would leave a gap after the last one.
    QVERIFY(!copied.copies.InsertModel(3, d.get()));
    QCOMPARE(about.count(), 0);

    // The host's own rows stay after the sources' rows.
    copied.copies.appendRow(new QStandardItem("mine"));
    QVERIFY(copied.copies.AddModel(d.get()));
    QCOMPARE(treeText(copied.copies), "a0 a1 a2 b0 b1 d0 mine");
    // Row 6 is the host's own (three rows of a, two of b, one of d come first), so it maps to no
    // source.
    QVERIFY(!copied.copies.MapToSource(copied.copies.index(6, 0)).isValid());
    QCOMPARE(copied.copies.GetSourceModel(copied.copies.index(6, 0)), nullptr);

    DeviceCopies busy;
    busy.appendRow(new QStandardItem("mine"));
    // Here the host's row is there before the first source, and joining is refused. Above, the
    // sources were there first and the same kind of row was no obstacle.
    QVERIFY(!busy.AddModel(d.get()));
}

void CombinationModelTest::copiesInsertedRowsWithTheirSubtrees()
{
    Copied copied;
    auto *pSite = new QStandardItem("site");
    pSite->appendRow(new QStandardItem("cam"));
    pSite->child(0)->appendRow(new QStandardItem("stream"));
    // The subtree is complete before it is inserted, so the source announces just the top row. The
    // copy has to walk down by itself to find cam and stream.
    copied.a->insertRow(1, {pSite});
    QCOMPARE(treeText(copied.copies, {}, 2), "a0|x site|[cam|[stream|]] a1|y a2|z b0| b1|");
    // A cell the source lacks is an empty library item in the copy.
    QVERIFY(dynamic_cast<vorel::StandardItem *>(copied.copies.item(1, 1)));

    // While several rows are copied one by one, the rows after them map to where their copies stand now.
    QStringList mapped;
    connect(&copied.copies, &QAbstractItemModel::rowsInserted, this,
            [&] { mapped << QString::number(copied.copies.MapFromSource(copied.a->index(2, 0)).row()); });
    copied.a->insertRows(0, 2);
    // Source row 2 is the former a0, as both new source rows exist before the first is copied. Its
    // copy stands at row 1 after one copied row and at row 2 after both.
    QCOMPARE(mapped.join(' '), "1 2");
}

void CombinationModelTest::copiesRowsMadeCellByCell()
{
    Copied copied;
    QStandardItemModel grown;
    QVERIFY(copied.copies.InsertModel(1, &grown));
    // On a model that is too small, setItem() first adds the missing rows and columns and then
    // stores the item. The copy therefore sees cells that are still empty and must fill them
    // later.
    grown.setItem(0, 0, new QStandardItem("g0"));
    // Column 3 lies beyond the two columns of a, so the copies have to become wider, while columns
    // 1 and 2 of this row stay without an item.
    grown.setItem(0, 3, new QStandardItem("wide"));
    QCOMPARE(treeText(copied.copies, {}, 2), "a0|x a1|y a2|z g0| b0| b1|");
    QCOMPARE(copied.copies.index(3, 3).data().toString(), "wide");
    // The same growth one level down: g0 had neither rows nor columns for children.
    grown.item(0)->setChild(0, 0, new QStandardItem("g00"));
    QCOMPARE(treeText(copied.copies), "a0 a1 a2 g0[g00] b0 b1");
}

void CombinationModelTest::mapsPastRowsBeingRemoved()
{
    Copied copied;
    copied.a->appendRow(new QStandardItem("a3"));
    QStringList mapped;
    // The slot runs once, with all four source rows still in place. Rows 1 and 2 have lost their
    // copies and give -1, while a3 in source row 3 already maps to copy row 1.
    connect(&copied.copies, &QAbstractItemModel::rowsRemoved, this, [&] {
        for (int iRow = 0; iRow < 4; ++iRow)
            mapped << QString::number(copied.copies.MapFromSource(copied.a->index(iRow, 0)).row());
    });
    copied.a->removeRows(1, 2);
    QCOMPARE(mapped.join(' '), "0 -1 -1 1");
    QCOMPARE(treeText(copied.copies), "a0 a3 b0 b1");
}

void CombinationModelTest::copiesChangedCellsWithTheirFlags()
{
    Copied copied;
    QStandardItem *pSource = copied.b->item(1);
    pSource->setToolTip("Gate");
    pSource->setCheckState(Qt::Checked);
    pSource->setEnabled(false);
    // b follows the three rows of a, so its row 1 is copy row 4.
    const QModelIndex copy = copied.copies.index(4, 0);
    QCOMPARE(copy.data(Qt::ToolTipRole).toString(), "Gate");
    QCOMPARE(copy.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QVERIFY(!copy.flags().testFlag(Qt::ItemIsEnabled));

    // A role removed from a library model is removed from the copy, which says so in turn.
    vorel::StandardItemModel library;
    library.appendRow(new vorel::StandardItem("lib"));
    library.item(0)->setToolTip("tip");
    QVERIFY(copied.copies.AddModel(&library));
    QSignalSpy removed(&copied.copies, &vorel::StandardItemModel::SignalRemoveKeyRole);
    // An invalid QVariant takes the role away. The library model comes after five rows, so its row
    // 0 is copy row 5.
    library.setData(library.index(0, 0), QVariant(), Qt::ToolTipRole);
    QCOMPARE(copied.copies.index(5, 0).data(Qt::ToolTipRole), QVariant());
    QCOMPARE(removed.count(), 1);
    // The signal carries an index of the copies, not the library's own index.
    QCOMPARE(removed.at(0).at(0).toModelIndex(), copied.copies.index(5, 0));
}

void CombinationModelTest::writesThroughToTheSource()
{
    Copied copied;
    copied.copies.appendRow(new QStandardItem("mine"));
    // The value is written to a2 in the source, and the copy shows it as soon as the call returns.
    QVERIFY(copied.copies.SetSourceData(copied.copies.index(2, 1), "zz", Qt::DisplayRole));
    QCOMPARE(copied.a->item(2, 1)->text(), "zz");
    QCOMPARE(copied.copies.index(2, 1).data().toString(), "zz");
    // Row 5 has no source behind it, so the value goes into the host's row itself.
    QVERIFY(copied.copies.SetSourceData(copied.copies.index(5, 0), "ours", Qt::DisplayRole));
    QCOMPARE(copied.copies.index(5, 0).data().toString(), "ours");

    // Editing a copy directly changes only the copy.
    QVERIFY(copied.copies.setData(copied.copies.index(3, 0), "edited"));
    QCOMPARE(copied.b->item(0)->text(), "b0");
}

void CombinationModelTest::dropsOnlyTheSourcesRows()
{
    Copied copied;
    copied.copies.appendRow(new QStandardItem("mine"));
    // A source destroyed while joined takes its rows along, and b moves up to position 0.
    copied.a.reset();
    QCOMPARE(treeText(copied.copies), "b0 b1 mine");
    QCOMPARE(copied.copies.GetModel(0), copied.b.get());
    QStandardItemModel stranger;
    QVERIFY(!copied.copies.RemoveModel(&stranger));
    copied.copies.RemoveAllModels();
    QCOMPARE(treeText(copied.copies), "mine");
    // Once no source is left, position 0 gives null.
    QCOMPARE(copied.copies.GetModel(0), nullptr);
}

void CombinationModelTest::copiesSortedAndClearedSourcesAgain()
{
    Copied copied;
    QTreeView view;
    view.setModel(&copied.copies);
    // A view with sorting enabled asks its model to sort. The copies are expected to keep the
    // order of their sources all the same.
    view.setSortingEnabled(true);
    view.sortByColumn(0, Qt::DescendingOrder);
    QCOMPARE(treeText(copied.copies), "a0 a1 a2 b0 b1");

    // The child is added before the sort to show that a row takes its subtree along to its new
    // place.
    copied.a->item(1)->appendRow(new QStandardItem("cam"));
    copied.a->sort(0, Qt::DescendingOrder);
    QCOMPARE(treeText(copied.copies), "a2 a1[cam] a0 b0 b1");
    // After the sort, copy row 0 stands for a2, which is now row 0 of the source too, so that is
    // where the write must arrive.
    QVERIFY(copied.copies.SetSourceData(copied.copies.index(0, 0), "top", Qt::DisplayRole));
    QCOMPARE(copied.a->item(0)->text(), "top");

    // clear() resets the source instead of announcing removed rows. The source stays joined, as
    // the row appended next shows.
    copied.a->clear();
    QCOMPARE(treeText(copied.copies), "b0 b1");
    copied.a->appendRow(new QStandardItem("again"));
    QCOMPARE(treeText(copied.copies), "again b0 b1");
}

void CombinationModelTest::copiesReplacedItemsWithTheirSubtrees()
{
    auto sites = makeModel("site1 site2[cam1 cam2]");
    DeviceCopies copies;
    QVERIFY(copies.AddModel(sites.get()));
    QAbstractItemModelTester tester(&copies, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // The new item has the same text but no children, so only the missing cam1 and cam2 show that
    // the copy was really replaced.
    sites->setItem(1, 0, new QStandardItem("site2"));
    QCOMPARE(treeText(copies), "site1 site2");
    auto *pSite = new QStandardItem("site3");
    pSite->appendRow(new QStandardItem("cam3"));
    sites->setItem(1, 0, pSite);
    QCOMPARE(treeText(copies), "site1 site3[cam3]");
    // Added after the replacement, this row shows that the new copy goes on following its source.
    pSite->appendRow(new QStandardItem("cam4"));
    QCOMPARE(treeText(copies), "site1 site3[cam3 cam4]");

    // Deeper down, and with no item left behind.
    auto *pCamera = new QStandardItem("cam5");
    pCamera->appendRow(new QStandardItem("stream"));
    pSite->setChild(0, 0, pCamera);
    QCOMPARE(treeText(copies), "site1 site3[cam5[stream] cam4]");
    // A view's selection below the copy that goes names no deleted item afterwards.
    QTreeView view;
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.setModel(&copies);
    view.expandAll();
    const QModelIndex stream = copies.MapFromSource(sites->indexFromItem(pCamera->child(0)));
    view.selectionModel()->select(stream, QItemSelectionModel::Select);
    view.setCurrentIndex(stream);
    // A null child empties the cell but keeps the row. The text shows it as nothing before the
    // space: "[ cam4]".
    pSite->setChild(0, 0, nullptr);
    QCOMPARE(treeText(copies), "site1 site3[ cam4]");
    QVERIFY(!view.selectionModel()->hasSelection());
    pSite->insertRow(0, new QStandardItem("cam6"));
    QCOMPARE(treeText(copies), "site1 site3[cam6  cam4]");
}

void CombinationModelTest::copiesColumnChangesAndSortsBelowTheTopLevel()
{
    // The children hang below site1 in column 0, not below the "a" beside it.
    auto sites = makeModel("site1|a[cam2|x cam1|y] site2|b");
    DeviceCopies copies;
    QVERIFY(copies.AddModel(sites.get()));
    QAbstractItemModelTester tester(&copies, QAbstractItemModelTester::FailureReportingMode::QtTest);

    sites->item(0)->sortChildren(0);
    QCOMPARE(treeText(copies, {}, 2), "site1|a[cam1|y cam2|x] site2|b");
    // Both rows survive the loss of their first column, and y and x move from column 1 to column
    // 0.
    sites->item(0)->removeColumn(0);
    QCOMPARE(treeText(copies, {}, 2), "site1|a[y| x|] site2|b");
    sites->item(0)->insertColumn(1, {new QStandardItem("on"), new QStandardItem("off")});
    QCOMPARE(treeText(copies, {}, 2), "site1|a[y|on x|off] site2|b");
    // The children belong to the item that moved to column 1.
    sites->insertColumn(0);
    // treeText() is expected to descend through column 0 only, so the children, now below column
    // 1, do not show. The old column 1 is now column 2 and falls outside the two columns printed.
    QCOMPARE(treeText(copies, {}, 2), "|site1 |site2");
}

void CombinationModelTest::replacedCopyLeavesNoIndexOnItsEmptyCells()
{
    // A standard model forgets persistent indexes of cells without items when it deletes their parent.
    QStandardItemModel sites;
    auto *pSite = new QStandardItem("site");
    // One row with two cells, of which only column 1 gets an item: cell (0,0) has a valid index
    // but no item behind it.
    pSite->setRowCount(1);
    pSite->setColumnCount(2);
    pSite->setChild(0, 1, new QStandardItem("online"));
    sites.appendRow(pSite);
    DeviceCopies copies;
    QVERIFY(copies.AddModel(&sites));
    QTreeView view;
    view.setModel(&copies);
    view.expandAll();
    const QModelIndex emptyCell = copies.index(0, 0, copies.index(0, 0));
    // Asks the parent for its child, because itemFromIndex(emptyCell) would create an item for the
    // cell and so destroy the case under test.
    QVERIFY(!copies.itemFromIndex(emptyCell.parent())->child(0, 0));
    view.setCurrentIndex(emptyCell);

    // The current row goes with the old item, and the view makes its parent current.
    sites.setItem(0, 0, new QStandardItem("gate"));
    QCOMPARE(view.currentIndex().data().toString(), "gate");
    sites.appendRow(new QStandardItem("lobby"));
    QCOMPARE(treeText(copies), "gate lobby");
}

HALVEX_TEST_MAIN(CombinationModelTest)
#include "CombinationModelTest.moc"
