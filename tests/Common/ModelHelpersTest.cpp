/*
 * Tests the item model helpers: counting checked rows, copying rows with everything below them,
 * and ordering indexes by row. Trees are built by hand, passed to the helper, and then flattened
 * by dump() into one line of text, so a single string comparison covers order, empty cells and
 * nesting. The copying tests also attach a model tester to the target, which watches its signals
 * and structure while rows are being inserted.
 */
#include "Support/TestMain.h"

#include <vorel/Common/ModelHelpers.h>

#include <QAbstractItemModelTester>
#include <QStandardItemModel>

namespace {

constexpr int kSiteRole = Qt::UserRole + 1;

// "A|x[A1 A2] B": a row's cells joined by "|" (a cell without an item is "-"), its children in brackets.
// Walks the items themselves: QStandardItemModel::itemFromIndex() would make up items for empty cells.
QString dump(const QStandardItem *pParent)
{
    QStringList rows;
    for (int iRow = 0; iRow < pParent->rowCount(); ++iRow) {
        QStringList cells;
        for (int iColumn = 0; iColumn < pParent->columnCount(); ++iColumn) {
            const QStandardItem *pCell = pParent->child(iRow, iColumn);
            cells << (pCell ? pCell->text() : QStringLiteral("-"));
        }
        QString strRow = cells.join('|');
        const QStandardItem *pFirst = pParent->child(iRow, 0);
        // Only the first cell's children are followed, so rows hung below another column would not
        // appear in the text. The recursion ends at items without rows.
        if (pFirst && pFirst->rowCount() > 0)
            strRow += '[' + dump(pFirst) + ']';
        rows << strRow;
    }
    return rows.join(' ');
}

QString dump(const QStandardItemModel &model)
{
    return dump(model.invisibleRootItem());
}

QStandardItem *item(const QString &strText, Qt::CheckState state = Qt::Unchecked, const QVariant &site = {})
{
    auto *pItem = new QStandardItem(strText);
    pItem->setCheckable(true);
    pItem->setCheckState(state);
    // An item made without a site has no data at all under kSiteRole, which differs from having
    // the value 0.
    if (site.isValid())
        pItem->setData(site, kSiteRole);
    return pItem;
}

} // namespace

class ModelHelpersTest : public QObject
{
    Q_OBJECT

private slots:
    void countsCheckedRowsBelowCheckedOnes_data();
    void countsCheckedRowsBelowCheckedOnes();
    void copiesRowsWithTheirSubtrees_data();
    void copiesRowsWithTheirSubtrees();
    void copiesWithinOneModel();
    void sortsIndexesByRow();
};

void ModelHelpersTest::countsCheckedRowsBelowCheckedOnes_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("expected");

    // Counted are North, Gate, Yard and East: a partly checked row counts as well. Hall and South
    // are unchecked, so neither they nor Hidden and Dock below them add anything.
    QTest::newRow("every checked row") << -1 << QVariant() << 4;
    // Role -1 does not switch the filter off by itself; the value has to be invalid too.
    QTest::newRow("role -1 with a value") << -1 << QVariant(1) << 0;
    // North and Gate match. Hidden and Dock carry site 1 as well, but sit below unchecked rows.
    QTest::newRow("site 1") << kSiteRole << QVariant(1) << 2;
    QTest::newRow("site 2, partly checked") << kSiteRole << QVariant(2) << 1;
    QTest::newRow("nothing has it") << kSiteRole << QVariant(7) << 0;
}

void ModelHelpersTest::countsCheckedRowsBelowCheckedOnes()
{
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(int, expected);

    QStandardItemModel model;
    QStandardItem *pNorth = item("North", Qt::Checked, 1);
    pNorth->appendRow(item("Gate", Qt::Checked, 1));
    QStandardItem *pHall = item("Hall");
    pHall->appendRow(item("Hidden", Qt::Checked, 1)); // Below an unchecked row: never looked at.
    pNorth->appendRow(pHall);
    pNorth->appendRow(item("Yard", Qt::PartiallyChecked, 2));
    QStandardItem *pSouth = item("South");
    pSouth->appendRow(item("Dock", Qt::Checked, 1));
    model.appendRow(pNorth);
    model.appendRow(pSouth);
    model.appendRow(item("East", Qt::Checked));

    QCOMPARE(vorel::GetCheckCount(&model, {}, role, value), expected);
}

void ModelHelpersTest::copiesRowsWithTheirSubtrees_data()
{
    QTest::addColumn<uint>("row");
    QTest::addColumn<QString>("expected");

    QTest::newRow("before the others") << 0u << "A|-|a[A1|x|y[A11]] B|b|- old|o|o";
    // The target starts with one row, so 1 is already its end, and this row and the two after it
    // expect the same text.
    QTest::newRow("between") << 1u << "old|o|o A|-|a[A1|x|y[A11]] B|b|-";
    QTest::newRow("past the end") << 9u << "old|o|o A|-|a[A1|x|y[A11]] B|b|-";
    // uint(-1) is the largest unsigned value, so it must be treated as "at the end" and not used
    // as a position.
    QTest::newRow("appended") << uint(-1) << "old|o|o A|-|a[A1|x|y[A11]] B|b|-";
}

void ModelHelpersTest::copiesRowsWithTheirSubtrees()
{
    QFETCH(uint, row);
    QFETCH(QString, expected);

    QStandardItemModel source;
    QStandardItem *pA = new QStandardItem("A");
    // The null cell has to stay without an item in the copy; dump() would show an empty item as ""
    // and not as "-".
    source.appendRow({pA, nullptr, new QStandardItem("a")});
    pA->appendRow({new QStandardItem("A1"), new QStandardItem("x"), new QStandardItem("y")});
    pA->child(0)->appendRow(new QStandardItem("A11"));
    source.appendRow({new QStandardItem("B"), new QStandardItem("b")});

    QStandardItemModel target;
    target.appendRow({new QStandardItem("old"), new QStandardItem("o"), new QStandardItem("o")});
    // Must exist before the copy, since it checks the model through the signals sent while rows go
    // in.
    QAbstractItemModelTester tester(&target, QAbstractItemModelTester::FailureReportingMode::QtTest);
    int iInsertions = 0;
    connect(&target, &QAbstractItemModel::rowsInserted, this,
            [&](const QModelIndex &, int iFirst, int iLast) { iInsertions += iLast - iFirst + 1; });

    vorel::CopyModelData(&source, {}, &target, {}, row);
    QCOMPARE(dump(target), expected);
    // The four are A, A1, A11 and B. Filling a subtree before attaching it would announce A and B
    // only, giving 2.
    QCOMPARE(iInsertions, 4); // One row at a time.
    QCOMPARE(dump(source), "A|-|a[A1|x|y[A11]] B|b|-");
}

void ModelHelpersTest::copiesWithinOneModel()
{
    QStandardItemModel model;
    QStandardItem *pSite = new QStandardItem("Site");
    model.appendRow(pSite);
    pSite->appendRow(new QStandardItem("Cam1"));
    pSite->appendRow(new QStandardItem("Cam2"));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // Into the copied rows' own subtree: the copy is of the tree as it was.
    const QModelIndex cam1 = model.index(0, 0, pSite->index());
    // The rows are copied to a place below themselves. A walk over the live tree would meet the
    // rows it had just added, so the inner Site must hold a plain Cam1 and Cam2.
    vorel::CopyModelData(&model, {}, &model, cam1, 0);
    QCOMPARE(dump(model), "Site[Cam1[Site[Cam1 Cam2]] Cam2]");

    // A target cell without an item stands for the top level.
    model.setColumnCount(2);
    // The children of Site are copied, not Site itself. Cell (0, 1) is a valid index but has no
    // item, so the two cameras are appended after Site at the top level.
    vorel::CopyModelData(&model, pSite->index(), &model, model.index(0, 1), uint(-1));
    QCOMPARE(dump(model), "Site|-[Cam1[Site[Cam1 Cam2]] Cam2] Cam1|-[Site[Cam1 Cam2]] Cam2|-");

    QStandardItemModel empty;
    // An empty source and a null one must both leave the target alone: its three rows are still
    // Site, Cam1 and Cam2.
    vorel::CopyModelData(&empty, {}, &model, {}, 0);
    vorel::CopyModelData(nullptr, {}, &model, {}, 0);
    QCOMPARE(model.rowCount(), 3);
}

void ModelHelpersTest::sortsIndexesByRow()
{
    QStandardItemModel model(5, 2);
    // The rows are all different, so the sorted order is unique even though std::sort does not
    // keep equal elements in order.
    QModelIndexList indexes = {model.index(3, 0), model.index(0, 1), model.index(4, 1), model.index(1, 0)};
    std::sort(indexes.begin(), indexes.end(), vorel::SortIndexByRow);
    QStringList rows;
    for (const QModelIndex &index : indexes)
        rows << QString::number(index.row());
    QCOMPARE(rows.join(' '), "0 1 3 4");
}

HALVEX_TEST_MAIN(ModelHelpersTest)
#include "ModelHelpersTest.moc"
