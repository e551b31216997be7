/*
 * Measures filling and clearing the library's table widget. The fill is compared with a
 * QTableWidget that gets the same names cell by cell, and it is also run for growth with the
 * number of rows. The names are made before timing, so that formatting strings is not counted.
 */
#include "Bench.h"

#include <vorel/ItemViews/TableWidget.h>

#include <QTableWidget>

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 6;

QStringList cameraNames(int iRows)
{
    QStringList names;
    names.reserve(iRows);
    for (int iRow = 0; iRow < iRows; ++iRow)
        names << QString("Camera %1").arg(iRow);
    return names;
}

// Adds one row at a time and writes to the row number that the table returned, the way a caller
// without a known total would. At full size this makes 600,000 SetText calls.
void fill(vorel::TableWidget &table, const QStringList &names)
{
    for (const QString &strName : names) {
        const int iRow = table.AddBottomLevelItem();
        for (int iColumn = 0; iColumn < kColumns; ++iColumn)
            table.SetText(iRow, iColumn, strName);
    }
}

void fillWidget(bench::Run &run, int iRows)
{
    const QStringList names = cameraNames(iRows);
    vorel::TableWidget table;
    table.SetColumnCount(kColumns);
    run.time([&] { fill(table, names); });
    // Looks at the very last cell, which is written last. It needs at least one row, since
    // names.last() must not be called on an empty list.
    run.check(table.GetRowCount() == iRows && table.GetText(iRows - 1, kColumns - 1) == names.last(),
              "the table was not filled");
}

const bench::Comparison fillTable(
    "ItemViews/fill a table widget with 100,000 x 6 texts", 1.5, [](bench::Run &run) { fillWidget(run, kRows); },
    [](bench::Run &run) {
        const QStringList names = cameraNames(kRows);
        QTableWidget table;
        table.setColumnCount(kColumns);
        run.time([&] {
            for (const QString &strName : names) {
                const int iRow = table.rowCount();
                table.insertRow(iRow);
                // The table takes ownership of each item, so none is deleted here.
                for (int iColumn = 0; iColumn < kColumns; ++iColumn)
                    table.setItem(iRow, iColumn, new QTableWidgetItem(strName));
            }
        });
        run.check(table.rowCount() == kRows && table.item(kRows - 1, kColumns - 1)->text() == names.last(),
                  "the table was not filled");
    });

const bench::Linear fillLinear("ItemViews/fill a table widget", kRows, fillWidget);

const bench::Linear clearLinear("ItemViews/clear a filled table widget", kRows, [](bench::Run &run, int iRows) {
    vorel::TableWidget table;
    table.SetColumnCount(kColumns);
    fill(table, cameraNames(iRows));
    run.time([&] { table.Clear(); });
    // Clearing must drop the rows but keep the columns, so the column count is checked along with
    // the row count.
    run.check(table.GetRowCount() == 0 && table.model()->columnCount() == kColumns, "the table was not cleared");
});

} // namespace
