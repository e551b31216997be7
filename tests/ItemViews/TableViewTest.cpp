/*
 * Checks a TableView on screen: its defaults as a flat table, the stripes it paints below the last
 * row, and which cells open an editor. Each test after the first builds a Fixture, which creates a
 * two-column model, attaches it and shows the view, and then either reads painted pixels with
 * pixelAt() or looks for a visible editor with openEditor().
 */
#include "Support/TestMain.h"

#include <vorel/Controls/LineEdit.h>
#include <vorel/ItemViews/TableDelegate.h>
#include <vorel/ItemViews/TableView.h>

#include <QHeaderView>
#include <QStandardItemModel>

using namespace vorel;

namespace {

const QColor kOdd(200, 0, 0);
const QColor kEven(0, 0, 200);

// A shown table whose viewport is 200 px high and starts at the top of the widget.
struct Fixture
{
    explicit Fixture(int iRows)
        : model(iRows, 2)
    {
        view.setModel(&model);
        // With no header and no frame, y 0 of the viewport is the top of the first row, so stripe
        // positions follow from row heights alone.
        view.setHeaderHidden(true);
        view.setFrameShape(QFrame::NoFrame);
        view.resize(240, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }

    // Renders the viewport to an image and reads one pixel at x 120, the middle of the 240 px
    // width; y has to stay below 200.
    QColor pixelAt(int y) { return view.viewport()->grab().toImage().pixelColor(120, y); }

    // Declared before the view, so it is destroyed after the view that points to it.
    QStandardItemModel model;
    TableView view;
};

// Tells whether an editor is open in the view.
LineEdit *openEditor(const TableView &view)
{
    auto *pEdit = view.viewport()->findChild<LineEdit *>();
    return pEdit && pEdit->isVisible() ? pEdit : nullptr;
}

} // namespace

class TableViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsFlat();
    void continuesTheStripesBelowTheRows();
    void drawsNoStripesWithoutAHeight_data();
    void drawsNoStripesWithoutAHeight();
    void opensEditableCellsOnOnePress();
    void editsWithoutAnEvent();
};

void TableViewTest::startsFlat()
{
    TableView view;
    QVERIFY(qobject_cast<TableDelegate *>(view.itemDelegate()));
    QCOMPARE(view.indentation(), 0);
    QVERIFY(!view.rootIsDecorated());
    QVERIFY(!view.expandsOnDoubleClick());
}

void TableViewTest::continuesTheStripesBelowTheRows()
{
    Fixture fixture(3);
    fixture.view.setAlternatingRowColors(true);
    fixture.view.setAlternativeParams(35, kOdd, kEven);
    // Three rows of 35: stripes start at 105 with the fourth row, an odd one.
    QCOMPARE(fixture.pixelAt(110), kOdd);
    QCOMPARE(fixture.pixelAt(139), kOdd);
    // The bands run from 105 to 139 odd, 140 to 174 even and 175 to 209 odd, the last one cut off
    // by the viewport's end at 199.
    QCOMPARE(fixture.pixelAt(140), kEven);
    QCOMPARE(fixture.pixelAt(199), kOdd);

    fixture.view.setAlternatingRowColors(false);
    QVERIFY(fixture.pixelAt(150) != kOdd && fixture.pixelAt(150) != kEven);
    QVERIFY(fixture.pixelAt(180) != kOdd && fixture.pixelAt(180) != kEven);
}

void TableViewTest::drawsNoStripesWithoutAHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -35;
}

void TableViewTest::drawsNoStripesWithoutAHeight()
{
    QFETCH(int, height);
    // With no rows the whole viewport lies below them, so y 10 would fall in the first stripe if
    // one were drawn.
    Fixture fixture(0);
    fixture.view.setAlternatingRowColors(true);
    fixture.view.setAlternativeParams(height, kOdd, kEven);
    QVERIFY(fixture.pixelAt(10) != kOdd && fixture.pixelAt(10) != kEven);
}

void TableViewTest::opensEditableCellsOnOnePress()
{
    Fixture fixture(2);
    fixture.model.setData(fixture.model.index(0, 0), "Gate", Qt::DisplayRole);
    fixture.model.setData(fixture.model.index(0, 0), int(Qt::ItemIsEnabled | Qt::ItemIsEditable), ItemFlagsRole);
    fixture.model.setData(fixture.model.index(1, 0), "Yard", Qt::DisplayRole);
    const auto pressOn = [&](int iRow) {
        const QRect cell = fixture.view.visualRect(fixture.model.index(iRow, 0));
        QTest::mouseClick(fixture.view.viewport(), Qt::LeftButton, {}, cell.center());
    };

    // QStandardItem cells are editable by default, so row 1 staying closed shows that the stored
    // ItemFlagsRole value decides, not the model's own flags.
    pressOn(1);
    QVERIFY(!openEditor(fixture.view));
    QCOMPARE(fixture.view.currentIndex(), fixture.model.index(1, 0));
    pressOn(0);
    QTRY_VERIFY(openEditor(fixture.view));
    QCOMPARE(openEditor(fixture.view)->text(), QString("Gate"));

    // Editors open on double clicks only: with that trigger off, a press only selects.
    QTest::keyClick(openEditor(fixture.view), Qt::Key_Escape);
    QTRY_VERIFY(!openEditor(fixture.view));
    fixture.view.setEditTriggers(QAbstractItemView::SelectedClicked);
    // Pressing row 1 first moves the selection off row 0; SelectedClicked would open an editor on
    // a cell that is already selected.
    pressOn(1);
    pressOn(0);
    QVERIFY(!openEditor(fixture.view));
}

void TableViewTest::editsWithoutAnEvent()
{
    Fixture fixture(1);
    const QModelIndex cell = fixture.model.index(0, 0);
    fixture.model.setData(cell, int(Qt::ItemIsEnabled | Qt::ItemIsEditable), ItemFlagsRole);
    // The slot that Qt declares beside the overridden edit() stays reachable, and calls it with no event.
    fixture.view.edit(cell);
    QTRY_VERIFY(openEditor(fixture.view));
}

HALVEX_TEST_MAIN(TableViewTest)
#include "TableViewTest.moc"
