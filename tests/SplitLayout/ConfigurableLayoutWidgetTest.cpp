/*
 * Drives the layout grid with mouse drags, merges and undos, and checks the outcome by pixels,
 * signals, the change flag and the layout file it writes. init() gives a test a fresh file with
 * one plain 3 x 3 layout, type 201, and a fresh widget of fixed size, so that the fixed mouse
 * points hit known cells. A merge or undo acts on the cells of the last drag, so the drag comes
 * first. saved() is the way most tests see the cells: it saves the grid and reads the entry back.
 */
#include "LayoutFixture.h"

#include "Support/SignalLog.h"
#include "Support/System.h"
#include "Support/TestMain.h"

#include <vorel/SplitLayout/ConfigurableLayoutWidget.h>

#include <QImage>

using vorel::ConfigurableLayoutWidget;
using SplitType = vorel::struSplitTypeData::SplitType;

namespace {

/// The centre of cell (row, column) of a 3 x 3 grid on a 676 x 450 widget (cells of 224 x 149).
QPoint cellCentre(int iRow, int iColumn)
{
    // Cell (2, 1) gives x = 224 + 113 = 337 and y = 298 + 75 = 373.
    return QPoint(iColumn * 224 + 113, iRow * 149 + 75);
}

void drag(QWidget *pWidget, QPoint from, QPoint to)
{
    fixture::drag(pWidget, from, {to});
}

} // namespace

class ConfigurableLayoutWidgetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cellsFollowTheWidgetSize();
    void mergeAndUndo_data();
    void mergeAndUndo();
    void dragEndsInsideTheInnerArea();
    void changesAreCountedAgainstTheSavedGrid();
    void gridSizeSignal();
    void loadingDropsTheOldSelection();
    void unusableElementsAreSkipped();
    void addTakesTheFirstFreeType();
    void aFailedReloadForgetsTheLayout();
    void aSlotMayDeleteTheWidget();

private:
    /// Saves the grid as the current layout and returns what the file holds for it.
    QString saved();

    QTemporaryDir m_dir;
    QString m_strFile;
    std::unique_ptr<ConfigurableLayoutWidget> m_pWidget;
};

// Runs before each test and each data row. The directory outlives them, so writing the file again
// drops what an earlier one saved in it.
void ConfigurableLayoutWidgetTest::init()
{
    m_strFile = m_dir.filePath("custom.xml");
    support::writeFile(m_strFile, fixture::file(fixture::plainEntry(201, "Lobby", 3, 3)));
    m_pWidget = std::make_unique<ConfigurableLayoutWidget>();
    m_pWidget->setFixedSize(676, 450);
    QVERIFY(m_pWidget->Init(m_strFile));
    m_pWidget->LoadLayoutElementConfig(SplitType(201));
}

QString ConfigurableLayoutWidgetTest::saved()
{
    // A refused save comes back as a text that matches no expected cells, so the comparison in the
    // test shows it.
    if (!m_pWidget->Save("Saved"))
        return "not saved";
    const QByteArray bytes = support::readFile(m_strFile);
    // Cuts the entries before the name and takes the last word, which is the type: "202:Gate
    // 204:Dock 205:Saved" gives "202:Gate 204:Dock 205" and then 205.
    const int iType = fixture::entries(bytes).section(":Saved", 0, 0).section(' ', -1).toInt();
    return fixture::savedCells(bytes, iType);
}

void ConfigurableLayoutWidgetTest::cellsFollowTheWidgetSize()
{
    // Cell (1, 2) spans x 449 to 672 and y 150 to 298: the grid draws its outline there.
    const QImage image = m_pWidget->grab().toImage();
    const QColor outline(35, 35, 35);
    QCOMPARE(image.pixelColor(449, 220), outline);
    QCOMPARE(image.pixelColor(672, 220), outline);
    QCOMPARE(image.pixelColor(560, 150), outline);
    QCOMPARE(image.pixelColor(560, 298), outline);
    // A point well inside the cell has another colour, so a cell filled with the outline colour
    // would not pass.
    QCOMPARE(image.pixelColor(560, 220), QColor(49, 49, 49));
}

void ConfigurableLayoutWidgetTest::mergeAndUndo_data()
{
    QTest::addColumn<QList<QPoint>>("drags"); // pairs: from, to
    // 0 merges the dragged cells and 1 undoes a merge; the values are cast to the widget's
    // operation type.
    QTest::addColumn<QList<int>>("operations");
    QTest::addColumn<QString>("cells");

    const QPoint a = cellCentre(0, 0), b = cellCentre(1, 1), c = cellCentre(2, 2), d = cellCentre(1, 2);
    // The first field counts the windows, and the last lists each one as row, column, rows and
    // columns. Merging two by two cells leaves 9 - 4 + 1 = 6 windows, the merged one written
    // 0,0,2,2.
    const QString plain = "9 | 1,1,1 | 1,1,1 | 0,0,1,1 0,1,1,1 0,2,1,1 1,0,1,1 1,1,1,1 1,2,1,1 2,0,1,1 2,1,1,1 2,2,1,1";
    QTest::newRow("merge two by two") << QList<QPoint>{a, b} << QList<int>{0}
                                      << "6 | 1,1,1 | 1,1,1 | 0,0,2,2 0,2,1,1 1,2,1,1 2,0,1,1 2,1,1,1 2,2,1,1";
    // The second drag runs backwards, from b to a, and must select the same cells as the first.
    QTest::newRow("undo restores the cells") << QList<QPoint>{a, b, b, a} << QList<int>{0, 1} << plain;
    // The second drag takes only cell (1, 1) of the merged window. The other three cells of that
    // window become single again, and the new window starts at 1,1.
    QTest::newRow("a cut splits the merged window")
        << QList<QPoint>{a, b, b, c} << QList<int>{0, 0}
        << "6 | 1,1,1 | 1,1,1 | 0,0,1,1 0,1,1,1 0,2,1,1 1,0,1,1 1,1,2,2 2,0,1,1";
    QTest::newRow("one cell merges nothing") << QList<QPoint>{d, d} << QList<int>{0} << plain;
    // There is one drag for two operations. The merge uses up the selection, so the undo after it
    // changes nothing.
    QTest::newRow("a second merge needs a new drag")
        << QList<QPoint>{a, b} << QList<int>{0, 1}
        << "6 | 1,1,1 | 1,1,1 | 0,0,2,2 0,2,1,1 1,2,1,1 2,0,1,1 2,1,1,1 2,2,1,1";
}

void ConfigurableLayoutWidgetTest::mergeAndUndo()
{
    QFETCH(QList<QPoint>, drags);
    QFETCH(QList<int>, operations);
    QFETCH(QString, cells);

    for (int i = 0; i < operations.size(); ++i) {
        // An operation without a pair of points of its own runs without a drag: with two points, i
        // = 1 asks for index 3 and skips it.
        if (2 * i + 1 < drags.size())
            drag(m_pWidget.get(), drags.at(2 * i), drags.at(2 * i + 1));
        m_pWidget->ExecOpeartion(ConfigurableLayoutWidget::OpeartionType(operations.at(i)));
    }
    QCOMPARE(saved(), cells);
}

void ConfigurableLayoutWidgetTest::dragEndsInsideTheInnerArea()
{
    // Past the bottom-right margin of 20 pixels the drag keeps its last point inside, in cell (1, 1).
    fixture::drag(m_pWidget.get(), cellCentre(0, 0), {cellCentre(1, 1), QPoint(670, 440)});
    m_pWidget->ExecOpeartion(ConfigurableLayoutWidget::Merge);
    // The point (670, 440) lies in cell (2, 2); had it counted, the merged window would be
    // 0,0,3,3.
    QVERIFY(saved().contains("| 0,0,2,2 0,2,1,1"));
}

void ConfigurableLayoutWidgetTest::changesAreCountedAgainstTheSavedGrid()
{
    // A new grid size becomes the state that changes are measured from, so it is no change by
    // itself.
    m_pWidget->SetRowColParam(4, 4);
    QVERIFY(!m_pWidget->IsChanged());
    drag(m_pWidget.get(), QPoint(10, 10), QPoint(300, 200));
    m_pWidget->ExecOpeartion(ConfigurableLayoutWidget::Merge);
    QVERIFY(m_pWidget->IsChanged());
    drag(m_pWidget.get(), QPoint(10, 10), QPoint(300, 200));
    m_pWidget->ExecOpeartion(ConfigurableLayoutWidget::UndoMerge);
    // The flag compares the cells and doesn't remember that something happened: merging and then
    // undoing the same cells brings it back to false.
    QVERIFY(!m_pWidget->IsChanged());
}

void ConfigurableLayoutWidgetTest::gridSizeSignal()
{
    QSignalSpy spy(m_pWidget.get(), &ConfigurableLayoutWidget::SignalRowColChanged);
    // No rows is refused and 3 x 3 is the size already set, so neither call may signal.
    m_pWidget->SetRowColParam(0, 3);
    m_pWidget->SetRowColParam(3, 3);
    QCOMPARE(spy.count(), 0);
    m_pWidget->SetRowColParam(5, 5);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0), (QVariantList{5, 5}));
    QCOMPARE(saved().section(" | ", 0, 0), QString("25"));
}

// A selection made on the old grid must not merge cells of the new one.
void ConfigurableLayoutWidgetTest::loadingDropsTheOldSelection()
{
    drag(m_pWidget.get(), cellCentre(0, 0), cellCentre(2, 2));
    // Setting the same size sends no signal, as gridSizeSignal() checks, but it still has to drop
    // the selection.
    m_pWidget->SetRowColParam(3, 3);
    m_pWidget->ExecOpeartion(ConfigurableLayoutWidget::Merge);
    QVERIFY(!m_pWidget->IsChanged());

    drag(m_pWidget.get(), cellCentre(0, 0), cellCentre(2, 2));
    m_pWidget->LoadLayoutElementConfig(SplitType(201));
    m_pWidget->ExecOpeartion(ConfigurableLayoutWidget::Merge);
    QVERIFY(!m_pWidget->IsChanged());
}

void ConfigurableLayoutWidgetTest::unusableElementsAreSkipped()
{
    // Elements with a negative or huge position or a huge span are dropped on loading. The edge
    // lies at 256: 255 + 1 stays and 255 + 2 goes. The element with spans 0 and -1 is kept and
    // written back as it was read.
    support::writeFile(m_strFile,
                       fixture::file(fixture::entry(202, "Odd", 3, 3,
                                                    {"-1,0,1,1", "0,-1,1,1", "2000000000,0,1,1", "0,0,2147483647,1",
                                                     "0,255,1,1", "0,255,1,2", "1,1,0,-1", "0,0,256,1"})));
    m_pWidget->LoadLayoutElementConfig(SplitType(202));
    // Painting, dragging and merging all have to get through the odd elements before the save
    // shows which ones were kept.
    m_pWidget->grab();
    drag(m_pWidget.get(), QPoint(5, 5), QPoint(600, 400));
    m_pWidget->ExecOpeartion(ConfigurableLayoutWidget::Merge);
    QVERIFY(m_pWidget->Save("Odd"));
    QCOMPARE(fixture::savedCells(support::readFile(m_strFile), 202).section(" | ", 3),
             QString("0,255,1,1 1,1,0,-1 0,0,256,1"));
}

void ConfigurableLayoutWidgetTest::addTakesTheFirstFreeType()
{
    support::writeFile(m_strFile,
                       fixture::file(fixture::plainEntry(202, "Gate", 2, 2) + fixture::plainEntry(204, "Dock", 2, 2)));
    QVERIFY(m_pWidget->Init(m_strFile));
    // 201 and 203 are handed out but not saved, and still they aren't given a second time; the
    // third call moves on to 205.
    QCOMPARE(m_pWidget->AddLayoutElementConfig(3, 3), SplitType(201));
    QCOMPARE(m_pWidget->AddLayoutElementConfig(3, 3), SplitType(203));
    QCOMPARE(m_pWidget->AddLayoutElementConfig(4, 4), SplitType(205));
    QVERIFY(m_pWidget->Save("Yard"));
    QCOMPARE(fixture::entries(support::readFile(m_strFile)), QString("202:Gate 204:Dock 205:Yard"));

    // Five are the most; the grid stays as it was.
    QSignalSpy spy(m_pWidget.get(), &ConfigurableLayoutWidget::SignalRowColChanged);
    QCOMPARE(m_pWidget->AddLayoutElementConfig(3, 3), SplitType(0));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(saved().section(" | ", 0, 0), QString("16"));
}

void ConfigurableLayoutWidgetTest::aFailedReloadForgetsTheLayout()
{
    QFile::remove(m_strFile);
    m_pWidget->LoadLayoutElementConfig(SplitType(201));
    // A readable file is back in place, so the refused save can't be put down to the missing file.
    support::writeFile(m_strFile, fixture::file(QString()));
    // The grid stayed, but it belongs to no layout any more: it cannot be saved under the old one's name.
    QVERIFY(!m_pWidget->Save("Lobby"));
    QCOMPARE(fixture::entries(support::readFile(m_strFile)), QString());
}

void ConfigurableLayoutWidgetTest::aSlotMayDeleteTheWidget()
{
    // The slot deletes the widget, so the unique pointer has to give it up first or it would be
    // deleted twice.
    auto *pWidget = m_pWidget.release();
    connect(pWidget, &ConfigurableLayoutWidget::SignalRowColChanged, pWidget, [pWidget] { delete pWidget; });
    QPointer<ConfigurableLayoutWidget> pWatch(pWidget);
    // The signal is sent from inside this call, which therefore must not touch the widget once the
    // slot has run.
    pWidget->AddLayoutElementConfig(5, 5);
    QVERIFY(!pWatch);
}

HALVEX_TEST_MAIN(ConfigurableLayoutWidgetTest)
#include "ConfigurableLayoutWidgetTest.moc"
