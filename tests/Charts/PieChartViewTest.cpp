/*
 * Checks a pie chart view by its geometry: values become slices, and the same point is used to ask
 * which row is hit and which colour was painted. Chart joins a model and a view of fixed size, so
 * an angle can be turned into a pixel inside the pie. Input goes through real mouse and key
 * events. Context menus hold up the click that opens them, so the reaction to a menu is scheduled
 * before the click.
 */
#include "PaintRecorder.h"
#include "Support/Input.h"
#include "Support/TestMain.h"

#include <vorel/Charts/PieChartView.h>
#include <vorel/ItemViews/ItemDataRole.h>

#include <QApplication>
#include <QMenu>
#include <QStandardItemModel>
#include <QTimer>
#include <QtMath>

#include <cmath>
#include <memory>

namespace {

// Distinct colours let a pixel tell which row painted it. From the fifth row on they repeat, so
// colour checks suit up to four rows.
const QStringList kColours{"#ff0000", "#00a000", "#0000ff", "#ffa000"};

/// Rows of one value each, coloured in turn, with the row headers "r0", "r1", ... and the column header "bytes".
std::unique_ptr<QStandardItemModel> makeModel(const QList<double> &values)
{
    auto pModel = std::make_unique<QStandardItemModel>(values.size(), 2);
    for (int i = 0; i < values.size(); ++i) {
        pModel->setData(pModel->index(i, 0), values.at(i));
        // The slice's colour travels in the item itself under PageTagRole, so it stays with its
        // value when rows move up.
        pModel->setData(pModel->index(i, 0), kColours.at(i % kColours.size()), vorel::PageTagRole);
        pModel->setHeaderData(i, Qt::Vertical, "r" + QString::number(i));
    }
    pModel->setHeaderData(0, Qt::Horizontal, "bytes");
    return pModel;
}

QList<QModelIndex> firstColumn(const QAbstractItemModel &model)
{
    QList<QModelIndex> list;
    for (int i = 0; i < model.rowCount(); ++i)
        list << model.index(i, 0);
    return list;
}

/// The view is 220 high without a frame: the pie has a diameter of 200 around (110, 110).
struct Chart
{
    // Declared before the view, so it is filled first and destroyed last, and the view never
    // outlives its model here.
    std::unique_ptr<QStandardItemModel> pModel;
    vorel::PieChartView view;

    explicit Chart(const QList<double> &values)
        : pModel(makeModel(values))
    {
        view.setFrameShape(QFrame::NoFrame);
        view.resize(600, 220);
        view.setModel(pModel.get());
        view.reDrawChart(firstColumn(*pModel), true);
        view.show(); // a hidden view learns its size only when shown
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
};

/// A point 60 px from the centre at this angle, counter-clockwise from three o'clock.
QPoint onCircle(double dDegrees)
{
    // Widget y grows downwards, hence the minus: 45 degrees gives (152, 68) and 90 degrees gives
    // (110, 50).
    const double d = qDegreesToRadians(dDegrees);
    return QPoint(110 + qRound(60 * std::cos(d)), 110 - qRound(60 * std::sin(d)));
}

QColor colourAt(QWidget *pWidget, QPoint pos)
{
    return pWidget->grab().toImage().pixelColor(pos);
}

/// Picks the menu entry with this text as soon as the context menu opens; "" closes it unchosen.
void pickFromNextMenu(const QString &strText, QStringList *pSeen)
{
    // The timer has to be started before the click, because the click returns only after the menu
    // has closed; the timer fires inside the menu's own event loop. The list behind pSeen must
    // live until then.
    QTimer::singleShot(0, [=] {
        auto *pMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // If no menu is open yet, the same request is queued again for the next turn of the event
        // loop.
        if (!pMenu)
            return pickFromNextMenu(strText, pSeen);
        for (QAction *pAction : pMenu->actions()) {
            *pSeen << pAction->text();
            if (pAction->text() == strText)
                pMenu->setActiveAction(pAction);
        }
        // Return triggers the entry made active above; Escape closes the menu and leaves
        // everything as it was.
        QTest::keyClick(pMenu, strText.isEmpty() ? Qt::Key_Escape : Qt::Key_Return);
    });
}

} // namespace

class PieChartViewTest : public QObject
{
    Q_OBJECT

private slots:
    void hitsAndPaintsSlices_data();
    void hitsAndPaintsSlices();
    void listsZeroButNotNegativeValues();
    void followsRemovedRowsAndEdits();
    void drawsAndSelectsNothingWithoutAModel();
    void selectsByClickDragAndKeys();
    void togglesTextsFromTheContextMenu();
    void writesValuesAndPercentsShort();
    void survivesOddSizesAndData();
    void survivesDeletionDuringTheMenu();
};

void PieChartViewTest::hitsAndPaintsSlices_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("row");

    const QList<double> quarters{1, 1, 2}; // 0-90, 90-180, 180-360 degrees
    QTest::newRow("first quarter") << quarters << 45.0 << 0;
    QTest::newRow("second quarter") << quarters << 135.0 << 1;
    QTest::newRow("lower half") << quarters << 300.0 << 2;
    QTest::newRow("one value fills the circle") << QList<double>{7} << 200.0 << 0;
}

void PieChartViewTest::hitsAndPaintsSlices()
{
    QFETCH(QList<double>, values);
    QFETCH(double, angle);
    QFETCH(int, row);

    Chart chart(values);
    const QPoint pos = onCircle(angle);
    // Hit test and painting are asked about the same pixel, so slices laid out differently in the
    // two would be noticed.
    QCOMPARE(chart.view.indexAt(pos), chart.pModel->index(row, 0));
    QCOMPARE(colourAt(chart.view.viewport(), pos), QColor(kColours.at(row)));
}

void PieChartViewTest::listsZeroButNotNegativeValues()
{
    Chart chart({0, -4, 5});
    QVERIFY(!chart.view.indexAt({110, 110}).isValid()); // the exact centre
    QVERIFY(!chart.view.indexAt({110, 5}).isValid());   // outside the circle
    // The only positive value fills the whole circle, so any angle would find row 2.
    QCOMPARE(chart.view.indexAt(onCircle(90)), chart.pModel->index(2, 0));

    // Legend squares start at x 310, y 30, one row every 30 px.
    const QImage image = chart.view.viewport()->grab().toImage();
    QCOMPARE(image.pixelColor(320, 40), QColor(kColours.at(0)));
    // The zero has a place in the legend, the negative value has none: row 2 moves up to the
    // second place, and the third stays empty.
    QCOMPARE(image.pixelColor(320, 70), QColor(kColours.at(2)));
    QVERIFY(image.pixelColor(320, 100) != QColor(kColours.at(1)));
}

void PieChartViewTest::followsRemovedRowsAndEdits()
{
    Chart chart({1, 1, 2});
    chart.pModel->removeRow(0); // now 1 and 2: 0-120 and 120-360 degrees
    // Before the removal 100 degrees lay in the old row 1. That row is now row 0, so the index
    // changes while the colour remains the old row's.
    QCOMPARE(chart.view.indexAt(onCircle(100)), chart.pModel->index(0, 0));
    QCOMPARE(colourAt(chart.view.viewport(), onCircle(100)), QColor(kColours.at(1)));

    // An edit shares the circle anew rather than overlapping slices.
    chart.pModel->setData(chart.pModel->index(0, 0), 3); // 3 and 2: 0-216 degrees
    // 3 of 5 make 216 degrees, so 200 lies in the first slice and 230 in the second.
    QCOMPARE(chart.view.indexAt(onCircle(200)), chart.pModel->index(0, 0));
    QCOMPARE(colourAt(chart.view.viewport(), onCircle(230)), QColor(kColours.at(2)));

    // The model goes while the view still shows it. Hit testing must then find nothing, and
    // painting must get by without the destroyed items.
    chart.pModel.reset();
    QVERIFY(!chart.view.indexAt(onCircle(100)).isValid());
    chart.view.viewport()->grab();
}

void PieChartViewTest::drawsAndSelectsNothingWithoutAModel()
{
    auto pModel = makeModel({1, 2});
    vorel::PieChartView view;
    view.resize(400, 220);
    // The indexes belong to a living model that was never set on this view, so they must lead to
    // neither slices nor hits.
    view.reDrawChart(firstColumn(*pModel), false);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    const QPoint pos = onCircle(45);
    QVERIFY(!view.indexAt(pos).isValid());
    QVERIFY(colourAt(view.viewport(), pos) != QColor(kColours.at(0)));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, pos);
    support::dragMouse(view.viewport(), {5, 5}, {200, 200});
    QTest::keyClick(&view, Qt::Key_Down);
    QVERIFY(!view.currentIndex().isValid());
}

void PieChartViewTest::selectsByClickDragAndKeys()
{
    Chart chart({1, 1, 2, 4});
    chart.view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    QItemSelectionModel *pSelection = chart.view.selectionModel();

    QTest::mouseClick(chart.view.viewport(), Qt::LeftButton, {}, onCircle(60)); // row 1 spans 45-90
    QCOMPARE(pSelection->selectedIndexes(), {chart.pModel->index(1, 0)});

    // A band over the upper half touches rows 0 to 2.
    support::dragMouse(chart.view.viewport(), {30, 20}, {190, 100});
    QModelIndexList selected = pSelection->selectedIndexes();
    // The selection lists its indexes in no promised order, so they are sorted before comparing.
    std::sort(selected.begin(), selected.end());
    QCOMPARE(selected,
             (QModelIndexList{chart.pModel->index(0, 0), chart.pModel->index(1, 0), chart.pModel->index(2, 0)}));

    // A click in the legend hits no slice and clears the selection.
    QTest::mouseClick(chart.view.viewport(), Qt::LeftButton, {}, {500, 200});
    QVERIFY(pSelection->selectedIndexes().isEmpty());

    chart.view.setCurrentIndex(chart.pModel->index(0, 0));
    // Down and Right go one row on, Up and Left one back. The first Up and the second Down on row
    // 3 check that the keys stop at the ends instead of wrapping round.
    for (auto [key, row] : {std::pair{Qt::Key_Up, 0},
                            {Qt::Key_Down, 1},
                            {Qt::Key_Right, 2},
                            {Qt::Key_Down, 3},
                            {Qt::Key_Down, 3},
                            {Qt::Key_Left, 2}}) {
        QTest::keyClick(&chart.view, key);
        QCOMPARE(chart.view.currentIndex(), chart.pModel->index(row, 0));
    }
}

void PieChartViewTest::togglesTextsFromTheContextMenu()
{
    Chart chart({1, 3});
    const QImage plain = chart.view.viewport()->grab().toImage();

    QStringList seen;
    pickFromNextMenu("Show Value", &seen);
    QTest::mouseClick(chart.view.viewport(), Qt::RightButton, {}, {500, 150});
    QCOMPARE(seen, (QStringList{"Show Value", "Show Percent"}));
    QVERIFY(chart.view.viewport()->grab().toImage() != plain);

    seen.clear();
    // Escaping from the menu changes nothing but lets the test read the entries, which now offer
    // to hide the value.
    pickFromNextMenu("", &seen);
    QTest::mouseClick(chart.view.viewport(), Qt::RightButton, {}, {500, 150});
    QCOMPARE(seen, (QStringList{"Hide Value", "Show Percent"}));

    seen.clear();
    pickFromNextMenu("Hide Value", &seen);
    QTest::mouseClick(chart.view.viewport(), Qt::RightButton, {}, {500, 150});
    // After hiding, the picture must equal the first one pixel for pixel, so the toggle leaves no
    // trace.
    QCOMPARE(chart.view.viewport()->grab().toImage(), plain);
}

void PieChartViewTest::writesValuesAndPercentsShort()
{
    // 0.1 has no exact binary form, and 99.975 % rounds to three digits at two significant ones.
    Chart chart({0.1, 399.9});
    QStringList seen;
    for (const QString &strEntry : {QString("Show Value"), QString("Show Percent")}) {
        pickFromNextMenu(strEntry, &seen);
        QTest::mouseClick(chart.view.viewport(), Qt::RightButton, {}, {500, 150});
    }

    support::PaintRecorder recorder(chart.view.viewport()->size());
    chart.view.viewport()->render(&recorder);
    QStringList texts;
    for (const QString &strLine : recorder.linesStartingWith("text"))
        texts << strLine.section('\'', 1, 1);
    for (const char *pText : {"0.1", "399.9", "0.025%", "100%"})
        QVERIFY2(texts.contains(pText), qPrintable(pText + (" not in " + texts.join(" | "))));
    // 99.975 at two significant digits would be written as 1e+02 in the general number format; no
    // text may look like that.
    QCOMPARE(texts.filter("e+").size(), 0);
}

void PieChartViewTest::survivesOddSizesAndData()
{
    // The two large values add up to 2e300, still within the range of a double, while the share of
    // 1e-300 vanishes beside them.
    auto pModel = makeModel({1e300, 1e300, 1e-300, 0.1, 5});
    // A height of 220 gives a diameter of 200, so 15 px leave less than nothing for the pie once
    // the margins are taken off.
    for (QSize size : {QSize(0, 0), QSize(15, 15), QSize(400, 300)}) {
        vorel::PieChartView view;
        view.resize(size);
        view.setModel(pModel.get());
        view.reDrawChart(firstColumn(*pModel), size.width() > 100);
        // The list now ends with an invalid index, which has to be tolerated like the valid ones.
        view.reDrawChart(firstColumn(*pModel) << QModelIndex(), true);
        view.viewport()->grab();
        view.indexAt({5, 5});
        view.scrollTo(pModel->index(0, 0));
        // The model is shared by all three sizes, so from the second one on this row starts out
        // negative.
        pModel->setData(pModel->index(4, 0), -5);
        view.viewport()->grab();
    }
}

void PieChartViewTest::survivesDeletionDuringTheMenu()
{
    auto *pChart = new Chart({1, 3});
    QPointer<vorel::PieChartView> pView(&pChart->view);
    QTimer::singleShot(0, [pChart] {
        // The menu is looked up before the chart is deleted and used afterwards, so it has to
        // outlive the view. Escape then ends its event loop, and control returns into the press
        // handler of a view that no longer exists.
        QWidget *pMenu = QApplication::activePopupWidget();
        delete pChart;
        QTest::keyClick(pMenu, Qt::Key_Escape);
    });
    // The press alone opens the menu; a release would have no widget left to go to.
    QTest::mousePress(pChart->view.viewport(), Qt::RightButton, {}, {500, 150});
    QVERIFY(!pView);
}

HALVEX_TEST_MAIN(PieChartViewTest)
#include "PieChartViewTest.moc"
