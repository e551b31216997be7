/*
 * Puts vorel::CellListWidget, a list whose rows show widgets, through its cell calls and the
 * inherited item calls, and compares rows, signals and widget lifetimes. Fixture fills a list with
 * numbered labels and renders its rows as one string, so a test can state a whole expected list at
 * once. Where a cell may have been handed over for deletion, the deferred deletes are flushed
 * first, since a widget that is merely scheduled for deletion would still look alive.
 */
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/ItemViews/CellListWidget.h>

#include <QLabel>
#include <QPointer>

namespace {

const QSize kRow(200, 30);

struct Fixture
{
    explicit Fixture(int iCells)
    {
        for (int i = 0; i < iCells; ++i) {
            cells << new QLabel(QString("Camera %1").arg(i + 1));
            list.addCell(cells.last(), kRow);
        }
    }

    // Each row's label text, "-" for a row without widget.
    QString rows() const
    {
        QStringList texts;
        for (int iRow = 0; iRow < list.count(); ++iRow) {
            auto *pLabel = qobject_cast<QLabel *>(list.itemWidget(list.item(iRow)));
            // The text after the first space is kept, so "Camera 2" becomes "2". A row without
            // widget gives a null itemWidget(), which the cast passes on to the "-" branch.
            texts << (pLabel ? pLabel->text().section(' ', 1) : "-");
        }
        return texts.join(',');
    }

    vorel::CellListWidget list;
    // Entry i stays "Camera i+1" however the rows move. The pointers are not cleared when a cell
    // is deleted, so such an entry may be compared but not dereferenced.
    QList<QWidget *> cells;
};

} // namespace

class CellListWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void addsAndInsertsCells();
    void addsManyWithOneSignal();
    void removesAndKeepsCells();
    void dropsCellsWhoseRowOrWidgetGoes();
    void movesACellInsertedAgain();
    void reportsCellsInsteadOfItems();
};

void CellListWidgetTest::addsAndInsertsCells()
{
    Fixture fixture(3);
    support::SignalLog log(&fixture.list, {"countChanged"});
    // The log is read only after the insertion below, so a signal from either refused call would
    // show up there as an extra entry.
    QVERIFY(!fixture.list.addCell(fixture.cells[1], kRow));
    QVERIFY(!fixture.list.addCell(nullptr, kRow));
    QCOMPARE(fixture.list.count(), 3);

    auto *pFirst = new QLabel("Camera 0");
    fixture.list.insertCell(0, pFirst, QSize(200, 40));
    QCOMPARE(log.take(), "countChanged(4)");
    QCOMPARE(fixture.list.indexOfCell(pFirst), 0);
    QCOMPARE(fixture.list.item(0)->sizeHint(), QSize(200, 40));
    QCOMPARE(fixture.rows(), "0,1,2,3");

    QVERIFY(fixture.list.contains(pFirst));
    auto sorted = fixture.cells;
    sorted << pFirst;
    // cellList() is expected in pointer order, not in row order.
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(fixture.list.cellList(), sorted);

    fixture.list.setSizeHint(fixture.cells[0], QSize(200, 50));
    QCOMPARE(fixture.list.item(1)->sizeHint(), QSize(200, 50));
    fixture.list.setSizeHint(QSize(200, 20));
    QCOMPARE(fixture.list.item(3)->sizeHint(), QSize(200, 20));

    QLabel stranger;
    fixture.list.setCurrentCell(fixture.cells[2]);
    fixture.list.setCurrentCell(&stranger);
    QCOMPARE(fixture.list.currentCell(), fixture.cells[2]);
    QCOMPARE(fixture.list.indexOfCell(&stranger), -1);
}

void CellListWidgetTest::addsManyWithOneSignal()
{
    vorel::CellListWidget list;
    support::SignalLog log(&list);
    QSignalSpy rowSignals(list.model(), &QAbstractItemModel::rowsInserted);
    // Three cells give one countChanged with the final total, and the empty list that follows adds
    // no signal.
    list.addCells(QVector<QWidget *>{new QLabel("A"), new QLabel("B"), new QLabel("C")}, kRow);
    list.addCells(QList<QWidget *>{}, kRow);
    QCOMPARE(log.take(), "countChanged(3)");
    QCOMPARE(list.count(), 3);
    QCOMPARE(rowSignals.count(), 3); // the model still tells its views
}

void CellListWidgetTest::removesAndKeepsCells()
{
    Fixture fixture(4);
    support::SignalLog log(&fixture.list, {"countChanged"});
    // A QPointer turns null once its widget is deleted, which makes it the witness for the flag
    // passed to removeCell().
    QPointer<QWidget> kept(fixture.cells[0]);
    fixture.list.removeCell(kept, false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(kept);
    QVERIFY(!kept->parent());
    QVERIFY(!fixture.list.contains(kept));
    QCOMPARE(fixture.rows(), "2,3,4");
    QCOMPARE(log.take(), "countChanged(3)");

    QPointer<QWidget> emptied(fixture.cells[2]);
    // Removing by row with false takes out the widget but leaves the row, so the count reported is
    // still 3.
    fixture.list.removeCell(1, false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(emptied);
    QCOMPARE(fixture.rows(), "2,-,4");
    QCOMPARE(log.take(), "countChanged(3)");

    QPointer<QWidget> deleted(fixture.cells[3]);
    // Rows -1 and 3 lie outside the three rows left (0 to 2) and change nothing.
    fixture.list.removeCell(-1, true);
    fixture.list.removeCell(3, true);
    fixture.list.removeCell(deleted, true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!deleted);
    QCOMPARE(fixture.rows(), "2,-");

    // The row emptied above goes too, although it shows no cell any more.
    fixture.list.clearCell();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(fixture.list.count(), 0);
    QVERIFY(fixture.list.cellList().isEmpty());
    // Cells removed with false are no longer the list's to delete.
    delete kept;
    delete emptied;

    // Rows that were never cells are left to their owner.
    fixture.list.addItem("Gate");
    fixture.list.clearCell();
    QCOMPARE(fixture.list.count(), 1);
}

void CellListWidgetTest::dropsCellsWhoseRowOrWidgetGoes()
{
    Fixture fixture(3);
    // The record goes with the widget but the row stays, which is why item(1) below is still the
    // row of cells[1].
    delete fixture.cells[0];
    QVERIFY(!fixture.list.cellList().contains(fixture.cells[0]));
    QCOMPARE(fixture.list.cellList().count(), 2);

    delete fixture.list.item(1); // shows cells[1]
    QVERIFY(!fixture.list.contains(fixture.cells[1]));
    fixture.list.setSizeHint(QSize(10, 10)); // touches every recorded row

    fixture.list.clear();
    QVERIFY(fixture.list.cellList().isEmpty());
    QVERIFY(!fixture.list.currentCell());
}

void CellListWidgetTest::movesACellInsertedAgain()
{
    Fixture fixture(3);
    QPointer<QWidget> moved(fixture.cells[2]);
    // Unlike addCell(), insertCell() accepts a cell the list already holds. Its old row moves from
    // 2 to 3 and is left without a widget.
    fixture.list.insertCell(0, moved, kRow);
    QCOMPARE(fixture.rows(), "3,1,2,-");
    QCOMPARE(fixture.list.indexOfCell(moved), 0);

    fixture.list.removeCell(3, true); // the old, empty row
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(moved);
    QCOMPARE(fixture.rows(), "3,1,2");
}

void CellListWidgetTest::reportsCellsInsteadOfItems()
{
    Fixture fixture(2);
    fixture.list.resize(220, 100);
    fixture.list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.list));
    const QRect second = fixture.list.visualItemRect(fixture.list.item(1));
    QCOMPARE(fixture.list.cellAt(second.center()), fixture.cells[1]);
    // Two rows of 30 pixels end well above the bottom of a list 100 pixels high, so this point
    // hits no cell.
    QVERIFY(!fixture.list.cellAt(5, fixture.list.viewport()->height() - 2));

    // Done before the spies exist, so the click is the one change they see: from cells[0] to
    // cells[1].
    fixture.list.setCurrentCell(fixture.cells[0]);
    QSignalSpy pressed(&fixture.list, &vorel::CellListWidget::cellPressed);
    QSignalSpy clicked(&fixture.list, &vorel::CellListWidget::cellClicked);
    QSignalSpy current(&fixture.list, &vorel::CellListWidget::currentCellChanged);
    QTest::mouseClick(fixture.list.viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked[0][0].value<QWidget *>(), fixture.cells[1]);
    QCOMPARE(current.count(), 1);
    QCOMPARE(current[0][0].value<QWidget *>(), fixture.cells[1]);
    QCOMPARE(current[0][1].value<QWidget *>(), fixture.cells[0]);
}

HALVEX_TEST_MAIN(CellListWidgetTest)
#include "CellListWidgetTest.moc"
