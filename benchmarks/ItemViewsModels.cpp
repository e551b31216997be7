/*
 * Compares the library's item and proxy classes with their stock Qt counterparts on 100,000 rows:
 * sorting addresses, filtering over all columns and reading cells. The templates take the class
 * under test as a parameter, so both sides run the same code on the same data. Filling is done
 * before timing starts.
 */
#include "Bench.h"

#include <vorel/ItemViews/IpStandardItem.h>
#include <vorel/ItemViews/SortFilterModel.h>
#include <vorel/ItemViews/StandardItemModel.h>

#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 4;

// 10.x.y.z addresses in an order far from sorted.
QString address(int i)
{
    // 7919 shares no factor with 100,000, so the products modulo kRows hit every value from 0 to
    // 99,999 once and no address repeats. For i = 1 the value is 7,919, which gives 10.0.30.239.
    const int iMixed = int((i * 7919LL) % kRows);
    return QString("10.%1.%2.%3").arg(iMixed / 65536).arg(iMixed / 256 % 256).arg(iMixed % 256);
}

template <typename Item>
void fillAddresses(QStandardItemModel &model)
{
    for (int i = 0; i < kRows; ++i)
        model.appendRow(new Item(address(i)));
}

bool sorted(const QStandardItemModel &model)
{
    return model.item(0)->text() == "10.0.0.0" && model.item(kRows - 1)->text() != model.item(0)->text();
}

const bench::Comparison sortAddresses(
    "ItemViews/sort 100k addresses by their numbers",
    [](bench::Run &run) {
        QStandardItemModel model;
        fillAddresses<vorel::IpStandardItem>(model);
        run.time([&] { model.sort(0); });
        run.check(sorted(model) && model.item(kRows - 1)->text() == "10.1.134.159", "not sorted by number");
    },
    [](bench::Run &run) {
        QStandardItemModel model;
        fillAddresses<QStandardItem>(model);
        run.time([&] { model.sort(0); });
        run.check(sorted(model), "not sorted");
    });

// Cameras with their site, address and state; one in ten is called a gate.
void fillCameras(QStandardItemModel &model)
{
    model.setColumnCount(kColumns);
    for (int i = 0; i < kRows; ++i) {
        // Multiples of ten become gates, 10,000 in all. No other column contains "Gate", so the
        // filter's result is known exactly.
        QList<QStandardItem *> row{new QStandardItem(QString(i % 10 ? "Camera %1" : "Gate %1").arg(i)),
                                   new QStandardItem(QString("Site %1").arg(i / 100)), new QStandardItem(address(i)),
                                   new QStandardItem("online")};
        model.appendRow(row);
    }
}

template <typename Proxy>
void filterAllColumns(bench::Run &run)
{
    QStandardItemModel source;
    fillCameras(source);
    Proxy proxy;
    // -1 makes the filter look at every column instead of one.
    proxy.setFilterKeyColumn(-1);
    proxy.setSourceModel(&source);
    // The proxy filters when asked for rows: ask once before, so that the pattern filters all rows at once.
    run.check(proxy.rowCount() == kRows, "the proxy dropped rows without a pattern");
    int iKept = 0;
    run.time([&] {
        proxy.setFilterRegExp("Gate");
        iKept = proxy.rowCount();
    });
    run.check(iKept == kRows / 10, "the gates were not kept");
}

const bench::Comparison filterRows("ItemViews/filter 100k rows over all columns",
                                   filterAllColumns<vorel::SortFilterModel>, filterAllColumns<QSortFilterProxyModel>);

template <typename Model>
void readAllCells(bench::Run &run)
{
    Model model;
    fillCameras(model);
    int iLength = 0;
    run.time([&] {
        for (int i = 0; i < kRows; ++i) {
            // Odd rows are asked for their text and even rows for a foreground that was never set,
            // so the length comes from the odd rows and the even ones time the lookup of an absent
            // role.
            for (int iColumn = 0; iColumn < kColumns; ++iColumn)
                iLength +=
                    model.data(model.index(i, iColumn), i % 2 ? Qt::DisplayRole : Qt::ForegroundRole).toString().size();
        }
    });
    run.check(iLength > 0, "nothing was read");
}

const bench::Comparison readCells("ItemViews/read 400k cells of a model without keywords or redirections",
                                  readAllCells<vorel::StandardItemModel>, readAllCells<QStandardItemModel>);

} // namespace
