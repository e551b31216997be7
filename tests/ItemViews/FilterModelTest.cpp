/*
 * Checks two filter proxies and an address item by writing small tables as text and comparing what
 * comes out, again as text. fill turns strings into items of a source model, a proxy filters them,
 * and kept lists column 1 of the rows that remain. Expected lists write the blank inside a cell as
 * "_", which the tests turn back into a blank before comparing. The address tests use no proxy:
 * sortedByIp sorts the source model itself, so the order comes from the items' own comparison.
 */
#include "Support/TestMain.h"

#include <vorel/ItemViews/IpStandardItem.h>
#include <vorel/ItemViews/SecondarySortFilterModel.h>
#include <vorel/ItemViews/SortFilterModel.h>

#include <QAbstractItemModelTester>
#include <QStandardItemModel>

namespace {

// Separate from the display text, so a filter on this role cannot be met by what a cell shows.
constexpr int kSiteRole = Qt::UserRole + 7;

// One row per text, cells separated by "|". A cell written "a/b" holds the display text a and the site b; "-"
// leaves the cell without an item.
void fill(QStandardItemModel &model, const QStringList &rows)
{
    for (const QString &strRow : rows) {
        QList<QStandardItem *> items;
        for (const QString &strCell : strRow.split('|')) {
            if (strCell == "-") {
                // A null entry still takes up its column, so "-|Exit" puts "Exit" in column 1. The
                // empty cell has no data, unlike an item with an empty text.
                items << nullptr;
                continue;
            }
            const QStringList parts = strCell.split('/');
            auto *pItem = new QStandardItem(parts[0]);
            if (parts.size() > 1)
                pItem->setData(parts[1], kSiteRole);
            items << pItem;
        }
        // The model takes ownership of the items. Rows are appended, so a second fill adds to the
        // table; two tests use this to insert rows under an active filter.
        model.appendRow(items);
    }
}

// Row 2 has no data in either cell and row 3 has none in its first. The cases below turn on how a
// filter treats such cells.
const QStringList kRows{"Door|Front Camera", "Door|Gate", "-|-", "-|Exit"};

// The second cells of the rows the proxy keeps, with "-" for a cell without text: "Gate - Exit".
QString kept(const QAbstractItemModel &proxy)
{
    QStringList texts;
    for (int iRow = 0; iRow < proxy.rowCount(); ++iRow) {
        const QString strText = proxy.index(iRow, 1).data().toString();
        texts << (strText.isEmpty() ? QStringLiteral("-") : strText);
    }
    return texts.join(' ');
}

// The texts of the source's column 0 after sorting it by that column.
QString sortedByIp(const QStringList &texts)
{
    QStandardItemModel model;
    for (const QString &strText : texts)
        model.appendRow(new vorel::IpStandardItem(strText));
    // The model sorts through the items' operator<, in ascending order.
    model.sort(0);
    QStringList order;
    for (int iRow = 0; iRow < model.rowCount(); ++iRow)
        order << model.item(iRow)->text();
    return order.join(' ');
}

} // namespace

class FilterModelTest : public QObject
{
    Q_OBJECT

private slots:
    void passTheTester();
    void keepsOrDropsMatches_data();
    void keepsOrDropsMatches();
    void appliesTheModeAtTheNextFiltering();
    void appliesTheSecondFilterToo_data();
    void appliesTheSecondFilterToo();
    void sortsAddressesByTheirNumbers_data();
    void sortsAddressesByTheirNumbers();
};

void FilterModelTest::passTheTester()
{
    QStandardItemModel source;
    fill(source, kRows);
    // A child row makes the source a tree, so recursive filtering has a level to descend into.
    source.item(0)->appendRow(new QStandardItem("Front Camera"));
    vorel::SecondarySortFilterModel proxy;
    proxy.setSourceModel(&source);
    proxy.setRecursiveFilteringEnabled(true);
    // Attached before the changes below, so it checks the signals and indexes of the proxy at each
    // of them.
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);

    proxy.setFilterKeyColumn(-1);
    proxy.setFilterRegExp("Camera|Gate");
    proxy.SetSecondaryFilterRegExp("Door|Front");
    fill(source, {"Yard|Yard Camera", "Door/lobby|Gate"});
    proxy.SetSecondaryFilterKeyColumn(0);
    proxy.sort(1, Qt::DescendingOrder);
    source.removeRows(0, 2);
    // Four source rows are left. "-|-" and "-|Exit" fail the first pattern, and "Yard|Yard Camera"
    // fails the second, which looks for "Door" or "Front" in column 0. Only "Door/lobby|Gate"
    // passes both.
    QCOMPARE(kept(proxy), "Gate");
}

void FilterModelTest::keepsOrDropsMatches_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("keyColumn");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    const int include = vorel::SortFilterModel::IncludeMatches;
    const int exclude = vorel::SortFilterModel::ExcludeMatches;
    QTest::newRow("empty pattern") << include << -1 << ""
                                   << "Front_Camera Gate - Exit";
    // Across all columns a row without data counts as no match: it is dropped here and kept by the
    // opposite mode in the next case.
    QTest::newRow("any column, keep") << include << -1 << "Camera"
                                      << "Front_Camera";
    QTest::newRow("any column, drop") << exclude << -1 << "Camera"
                                      << "Gate - Exit";
    QTest::newRow("case matters") << include << -1 << "camera"
                                  << "";
    // An empty cell's text matches too, once another cell of the row holds data.
    QTest::newRow("matching the empty text") << include << -1 << "^$"
                                             << "Exit";
    // With a key column, a cell without data passes in either mode, hence the "-" here and in the
    // next case. "Exit" has text that does not match, so it goes.
    QTest::newRow("key column, keep") << include << 1 << "Camera"
                                      << "Front_Camera -";
    QTest::newRow("key column, drop") << exclude << 1 << "Camera"
                                      << "Gate - Exit";
    // No row has a column 5, so there is no data to test and all rows stay.
    QTest::newRow("key column past the row") << include << 5 << "Camera"
                                             << "Front_Camera Gate - Exit";
    // A value that is neither of the two modes filters nothing, with or without a key column.
    QTest::newRow("another mode") << 2 << -1 << "Camera"
                                  << "Front_Camera Gate - Exit";
    QTest::newRow("another mode, key column") << 2 << 1 << "Camera"
                                              << "Front_Camera Gate - Exit";
}

void FilterModelTest::keepsOrDropsMatches()
{
    QFETCH(int, mode);
    QFETCH(int, keyColumn);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);

    QStandardItemModel source;
    fill(source, kRows);
    vorel::SortFilterModel proxy;
    proxy.SetFilterMode(vorel::SortFilterModel::FilterMode(mode));
    proxy.setFilterKeyColumn(keyColumn);
    proxy.setFilterRegExp(pattern);
    // The source comes last, so the mode, column and pattern are in place before any row is
    // filtered.
    proxy.setSourceModel(&source);

    QCOMPARE(kept(proxy), expected.replace('_', ' '));
}

void FilterModelTest::appliesTheModeAtTheNextFiltering()
{
    QStandardItemModel source;
    fill(source, kRows);
    vorel::SortFilterModel proxy;
    proxy.setSourceModel(&source);
    proxy.setFilterKeyColumn(1);
    proxy.setFilterRegExp("Camera");
    QCOMPARE(kept(proxy), "Front Camera -");

    proxy.SetFilterMode(vorel::SortFilterModel::ExcludeMatches);
    // Changing the mode does not filter again by itself, so the rows stay as they were.
    QCOMPARE(kept(proxy), "Front Camera -");
    fill(source, {"Yard|Yard Camera", "Door|Side"});
    // Only the inserted rows go through the new mode: "Yard Camera" matches and is dropped, "Side"
    // is kept. The older rows still show the result of the old mode.
    QCOMPARE(kept(proxy), "Front Camera - Side");
    // Setting even the same pattern filters all rows again, now in the new mode.
    proxy.setFilterRegExp("Camera");
    QCOMPARE(kept(proxy), "Gate - Exit Side");
}

void FilterModelTest::appliesTheSecondFilterToo_data()
{
    QTest::addColumn<QString>("primary");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("keyColumn");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    const int display = Qt::DisplayRole;
    QTest::newRow("empty patterns") << "" << display << -1 << ""
                                    << "Front_Camera Gate Exit -";
    // A row with no data in the role passes the second filter, so "-" appears in every expected
    // list of this test.
    QTest::newRow("second alone") << "" << display << -1 << "Gate|Exit"
                                  << "Gate Exit -";
    // A row must pass both filters. The first drops "Front Camera" and "Exit", and the second
    // would keep "Gate" and "Exit", so of the rows with text "Gate" alone is left.
    QTest::newRow("both") << "Camera|Exit" << display << -1 << "Gate|Exit"
                          << "Gate -";
    QTest::newRow("case matters") << "" << display << -1 << "gate"
                                  << "-";
    QTest::newRow("key column") << "" << display << 0 << "Door"
                                << "Front_Camera Gate -";
    // "Front Camera" has no site in any cell and passes; "Gate" has only "lobby" and is dropped.
    QTest::newRow("any column of the role") << "" << kSiteRole << -1 << "yard"
                                            << "Front_Camera Exit -";
    // Only column 1 counts. "Gate" has its site in column 0, so its key cell is without one and
    // passes; "Exit" has "yard" there and fails.
    QTest::newRow("key cell without the role") << "" << kSiteRole << 1 << "lobby"
                                               << "Front_Camera Gate -";
}

void FilterModelTest::appliesTheSecondFilterToo()
{
    QFETCH(QString, primary);
    QFETCH(int, role);
    QFETCH(int, keyColumn);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);

    QStandardItemModel source;
    fill(source, {"Door|Front Camera", "Door/lobby|Gate", "Yard/lobby|Exit/yard", "-|-"});
    vorel::SecondarySortFilterModel proxy;
    proxy.setSourceModel(&source);
    proxy.setFilterKeyColumn(-1);
    // The first filter drops matches while the second still keeps them, so the mode does not carry
    // over. An empty first pattern drops nothing, even in this mode.
    proxy.SetFilterMode(vorel::SortFilterModel::ExcludeMatches);
    proxy.setFilterRegExp(primary);

    proxy.SetSecondaryFilterRole(role);
    proxy.SetSecondaryFilterKeyColumn(keyColumn);
    proxy.SetSecondaryFilterRegExp(pattern);
    QCOMPARE(kept(proxy), expected.replace('_', ' '));
}

void FilterModelTest::sortsAddressesByTheirNumbers_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("expected");

    QTest::newRow("numeric, not textual") << QStringList{"192.168.1.10", "10.0.0.2", "9.255.255.255", "192.168.1.9"}
                                          << "9.255.255.255 10.0.0.2 192.168.1.9 192.168.1.10";
    QTest::newRow("missing parts are 0") << QStringList{"10.0.0.1", "10", "", "nvr-east", "10.0.0"}
                                         << " nvr-east 10 10.0.0 10.0.0.1";
    QTest::newRow("blanks, signs and trailing text")
        << QStringList{"10.0.0.3", " 10.0.+0.2x", "10.0.0.1:554"} << "10.0.0.1:554  10.0.+0.2x 10.0.0.3";
    // The order is that of parts padded to three digits and compared as text: "002", "1000",
    // "192".
    QTest::newRow("a part above 999 sorts by text")
        << QStringList{"2.0.0.0", "1000.0.0.1", "192.168.1.1"} << "2.0.0.0 1000.0.0.1 192.168.1.1";
    // With both huge first parts held at one limit, the second parts decide: 0 before 1.
    QTest::newRow("huge parts saturate") << QStringList{"99999999999999.1", "3000000000.0", "1.1.1.1"}
                                         << "1.1.1.1 3000000000.0 99999999999999.1";
}

void FilterModelTest::sortsAddressesByTheirNumbers()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, expected);

    QCOMPARE(sortedByIp(texts), expected);
}

HALVEX_TEST_MAIN(FilterModelTest)
#include "FilterModelTest.moc"
