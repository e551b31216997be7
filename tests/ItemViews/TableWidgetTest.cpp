/*
 * Exercises TableWidget as a table that is filled and read by row and column numbers. The tests
 * build small tables with fill(), change them through the widget's methods, and compare the result
 * as text: rows() reads the cells through the widget, sections() reads titles and tips from its
 * model's header data. Several tests also compare the header view's section count with the model's
 * column count, since the two must change together, and others pin down what a call returns for a
 * row or column that does not exist.
 */
#include "Support/TestMain.h"

#include <vorel/ItemViews/HeaderView.h>
#include <vorel/ItemViews/TableWidget.h>
#include <vorel/ItemViews/TreeViewItem.h>

#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>

using namespace vorel;

namespace {

// The titles of the sections, each with "|tip" when its tip differs from the title.
QString sections(const TableWidget &table)
{
    QStringList list;
    const QAbstractItemModel *pModel = table.model();
    for (int i = 0; i < pModel->columnCount(); ++i) {
        const QString strTitle = pModel->headerData(i, Qt::Horizontal).toString();
        const QString strTip = pModel->headerData(i, Qt::Horizontal, Qt::ToolTipRole).toString();
        // A title "Camera" with the tip "  Camera" is written as "Camera|  Camera"; equal ones
        // give the title alone.
        list << (strTip == strTitle ? strTitle : strTitle + '|' + strTip);
    }
    return list.join(' ');
}

// The texts of the rows, cells separated by commas: "a,b c,d".
QString rows(TableWidget &table)
{
    QStringList list;
    for (int iRow = 0; iRow < table.GetRowCount(); ++iRow) {
        QStringList cells;
        for (int iColumn = 0; iColumn < table.model()->columnCount(); ++iColumn)
            cells << table.GetText(iRow, iColumn);
        list << cells.join(',');
    }
    return list.join(' ');
}

// A table of the given rows, as rows() writes them, under the titles 0 to n - 1.
void fill(TableWidget &table, const QString &strRows)
{
    const QStringList listRows = strRows.split(' ');
    // The first row sets the column count, one more than its commas: "a,b c,d" gives two columns
    // and two rows. An empty text still adds one row with one empty cell.
    table.SetColumnCount(listRows.first().count(',') + 1);
    for (const QString &strRow : listRows) {
        const int iRow = table.AddBottomLevelItem();
        const QStringList cells = strRow.split(',');
        for (int iColumn = 0; iColumn < cells.size(); ++iColumn)
            table.SetText(iRow, iColumn, cells[iColumn]);
    }
}

} // namespace

class TableWidgetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void titlesTheSections();
    void cutsColumnsWhenRelabelled();
    void setsHeaderLabelsOnlyOnExistingSections();
    void createsOnlyTheNextColumn_data();
    void createsOnlyTheNextColumn();
    void addsRowsWhereAsked();
    void readsAndWritesCells();
    void storesFlagsSilently();
    void checksAllRowsFromTheHeader();
    void clearsRowsButKeepsTheHeader();
    void keepsItsOwnModel();
};

void TableWidgetTest::titlesTheSections()
{
    TableWidget table;
    table.SetColumnCount(3);
    QCOMPARE(sections(table), QString("0 1 2"));
    QCOMPARE(table.header()->count(), 3);
}

void TableWidgetTest::cutsColumnsWhenRelabelled()
{
    TableWidget table;
    fill(table, "a,b,c,d e,f,g,h");
    table.SetHeaderLabels({"Camera", "Site"});
    QCOMPARE(sections(table), QString("Camera Site"));
    // Two labels leave two of the four columns. Column 1 still exists but is empty, so b and f are
    // gone along with the last two columns, and each row reads as its first text and a comma.
    QCOMPARE(rows(table), QString("a, e,"));
    QCOMPARE(table.header()->count(), table.model()->columnCount());
}

void TableWidgetTest::setsHeaderLabelsOnlyOnExistingSections()
{
    TableWidget table;
    table.SetColumnCount(2);
    QVERIFY(table.SetHeaderLabel(1, "Site"));
    // With two sections, 2 is the first position past the end; it is refused rather than added,
    // and so is a negative one.
    QVERIFY(!table.SetHeaderLabel(2, "Status"));
    QVERIFY(!table.SetHeaderLabel(-1, "Status"));
    QCOMPARE(sections(table), QString("0 Site"));

    // Leading spaces are dropped from the title but kept in the tip. The check state is stored
    // under a role of its own, so setting it must leave both texts as they are.
    table.SetHeaderLabel(0, "  Camera");
    table.SetHeaderCheckState(0, true);
    QCOMPARE(sections(table), QString("Camera|  Camera Site"));
    QCOMPARE(table.model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole), QVariant(int(Qt::Checked)));
    table.SetHeaderCheckState(0, false);
    QCOMPARE(table.model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole), QVariant(int(Qt::Unchecked)));
    QCOMPARE(sections(table), QString("Camera|  Camera Site"));
}

void TableWidgetTest::createsOnlyTheNextColumn_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("columns");

    for (const QString strSetter : {"text", "tip", "widget"}) {
        // The table starts with two columns. Writing to column 2 adds it, which makes three;
        // writing to column 5 would leave a gap, so the count stays at two and nothing is stored.
        QTest::addRow("%s, next column", qPrintable(strSetter)) << strSetter << 2 << 3;
        QTest::addRow("%s, further right", qPrintable(strSetter)) << strSetter << 5 << 2;
    }
}

void TableWidgetTest::createsOnlyTheNextColumn()
{
    QFETCH(QString, setter);
    QFETCH(int, column);
    QFETCH(int, columns);

    TableWidget table;
    fill(table, "a,b");
    QModelIndex cell = table.model()->index(0, column);
    auto *pLabel = new QLabel("REC");
    // Tells at the end whether the label still exists, whoever deleted it.
    const QPointer<QLabel> label(pLabel);
    if (setter == "text")
        table.SetText(0, column, "Lobby");
    else if (setter == "tip")
        table.SetTextToolTip(cell, "Lobby", "Lobby camera");
    else
        table.SetItemWidget(0, column, pLabel);

    QCOMPARE(table.model()->columnCount(), columns);
    QCOMPARE(table.header()->count(), columns);
    // The column number is inside the final count just when the write was accepted: 3 > 2, but not
    // 2 > 5.
    const bool bWritten = columns > column;
    if (setter == "widget")
        QCOMPARE(table.GetItemWidget(0, column) == pLabel, bWritten);
    else
        QCOMPARE(table.GetText(0, column), bWritten ? QString("Lobby") : QString());
    if (setter == "tip" && bWritten)
        QCOMPARE(table.GetUserDefineData(0, column, Qt::ToolTipRole).toString(), QString("Lobby camera"));
    // Setting a text without a tip also makes that text the tip.
    if (setter == "text" && bWritten)
        QCOMPARE(table.GetUserDefineData(0, column, Qt::ToolTipRole).toString(), QString("Lobby"));
    // A label that no widget has adopted still belongs to the test, as in the text and tip cases,
    // where it is not handed over at all.
    if (label && !label->parent())
        delete pLabel;
}

void TableWidgetTest::addsRowsWhereAsked()
{
    TableWidget table;
    fill(table, "b");
    QVERIFY(table.AddTopLevelItem());
    table.SetText(0, 0, "a");
    QCOMPARE(table.AddBottomLevelItem(), 2);
    table.SetText(2, 0, "d");
    // The rows are now a, b and d, and the new one goes in before d. That makes four, so 4 is one
    // past the last row: InsertItem() refuses it, while InsertRow() below appends there.
    QCOMPARE(table.InsertItem(2), 2);
    table.SetText(2, 0, "c");
    QCOMPARE(table.InsertItem(4), -1);
    QCOMPARE(table.InsertItem(-1), -1);
    const QModelIndex last = table.InsertRow();
    QCOMPARE(last, table.model()->index(4, 0));
    table.SetText(4, 0, "e");

    auto *pNode = new TreeViewItem;
    pNode->SetText(0, "f");
    // The nodes are appended after e, despite the method's name, and an empty list adds nothing.
    // The table keeps the node itself and not a copy, as the pointer comparison below shows, so
    // the test does not delete it.
    table.AddTopLevelItems({pNode});
    table.AddTopLevelItems({});
    QCOMPARE(rows(table), QString("a b c d e f"));
    QCOMPARE(table.GetItemFromIndex(table.model()->index(5, 0)), pNode);
    QVERIFY(!table.GetItemFromIndex({}));

    QVERIFY(table.RemoveItem(1));
    // Removing b left five rows, 0 to 4, so 5 is now out of range.
    QVERIFY(!table.RemoveItem(5));
    table.TakeBottomLevelRow();
    QCOMPARE(rows(table), QString("a c d e"));
    QCOMPARE(table.TopLevelItemCount(), 4);
}

void TableWidgetTest::readsAndWritesCells()
{
    TableWidget table;
    fill(table, "Lobby,online");
    QPixmap play(16, 16);
    play.fill(Qt::red);

    QVERIFY(!table.SetCheckState(3, 0, true));
    // A cell whose state was not set reads as 0, the same as unchecked, while a missing row gives
    // -1.
    QCOMPARE(table.GetCheckState(0, 0), 0);
    QCOMPARE(table.GetCheckState(3, 0), -1);
    QVERIFY(table.SetCheckState(0, 0, true));
    QCOMPARE(table.GetCheckState(0, 0), int(Qt::Checked));

    table.SetButtonState(0, 1, "recording", play);
    QCOMPARE(table.GetText(0, 1), QString("recording"));
    // Sizes are compared because QPixmap has no equality operator.
    QCOMPARE(table.GetUserDefineData(0, 1, FirstPixmapRole).value<QPixmap>().size(), play.size());
    // Unlike the next column, a missing row is not created by writing to it.
    table.SetButtonState(3, 1, "ghost", play);
    QCOMPARE(table.GetRowCount(), 1);

    table.SetMaxLength(0, 0, 32);
    QCOMPARE(table.GetUserDefineData(0, 0, MaxLengthRole), QVariant(32));
    QVERIFY(table.SetUserDefineData(0, 1, QColor(Qt::yellow), BackgroundColorRole));
    QCOMPARE(table.GetIndex(0, 1).data(BackgroundColorRole), QVariant(QColor(Qt::yellow)));
    QCOMPARE(table.GetText(0, 7), QString());
}

void TableWidgetTest::storesFlagsSilently()
{
    TableWidget table;
    fill(table, "Lobby");
    // 57 is selectable 1, drop enabled 8, user checkable 16 and enabled 32. A missing row has no
    // flags at all.
    QCOMPARE(int(table.GetFlags(0, 0)), 57);
    QCOMPARE(int(table.GetFlags(1, 0)), 0);
    QSignalSpy changes(table.model(), &QAbstractItemModel::dataChanged);
    table.SetFlags(0, 0, Qt::ItemIsEnabled | Qt::ItemIsEditable);
    // The new flags are in force at once but no signal tells the views, so a caller cannot count
    // on a repaint.
    QCOMPARE(changes.count(), 0);
    QCOMPARE(table.GetFlags(0, 0), Qt::ItemIsEnabled | Qt::ItemIsEditable);
    QCOMPARE(table.model()->flags(table.GetIndex(0, 0)), Qt::ItemIsEnabled | Qt::ItemIsEditable);
}

void TableWidgetTest::checksAllRowsFromTheHeader()
{
    TableWidget table;
    fill(table, "Lobby Gate Yard");
    table.SetHeaderCheckable(0, true);
    table.SetHeaderCheckState(0, false);
    // The rows are set and the signal is connected only after the header, so the set-up does not
    // count towards the signals.
    for (int iRow = 0; iRow < 3; ++iRow)
        table.SetCheckState(iRow, 0, false);
    int iSignals = 0;
    connect(&table, &AbstractItemView::SignalHeaderCheckStateChanged, this, [&] { ++iSignals; });

    // The state travels from the rows to the header here. Checking row 1 makes the header
    // partially checked, row 0 changes nothing, and row 2 completes the set: three writes, two
    // header changes, two signals.
    table.SetCheckState(1, 0, true);
    QCOMPARE(table.model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole), QVariant(int(Qt::PartiallyChecked)));
    table.SetCheckState(0, 0, true);
    table.SetCheckState(2, 0, true);
    QCOMPARE(table.model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole), QVariant(int(Qt::Checked)));
    QCOMPARE(iSignals, 2);
}

void TableWidgetTest::clearsRowsButKeepsTheHeader()
{
    TableWidget table;
    fill(table, "a,b c,d");
    table.SetHeaderLabels({"Camera", "Site"});
    table.SetHeaderCheckState(0, true);
    table.Clear();
    QCOMPARE(table.GetRowCount(), 0);
    QCOMPARE(sections(table), QString("Camera Site"));
    QCOMPARE(table.header()->count(), 2);
    // Row numbers start again at 0, which shows that the columns left by Clear() can take new
    // rows.
    QCOMPARE(table.AddBottomLevelItem(), 0);
}

void TableWidgetTest::keepsItsOwnModel()
{
    TableWidget table;
    QAbstractItemModel *pOwn = table.model();
    QStandardItemModel other;
    // The call has no effect: the table stays with the model it created, which is its child and so
    // is deleted with it.
    table.setModel(&other);
    QCOMPARE(table.model(), pOwn);
    QCOMPARE(pOwn->parent(), &table);
}

HALVEX_TEST_MAIN(TableWidgetTest)
#include "TableWidgetTest.moc"
