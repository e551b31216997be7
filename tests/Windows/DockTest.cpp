/*
 * Gives a dockable window a host with a grid layout and a content widget, then inspects the main
 * window that appears inside the host: the old grid becomes its central widget and the content
 * becomes a dock. The fixture finds that window and dock by searching the host's children, so both
 * are null until SetDockWidget() has been accepted. Further tests cover refused hosts, a title
 * widget that follows the floating state, and widgets deleted before the dockable window.
 */
#include "Support/TestMain.h"

#include <vorel/Windows/DockWidget.h>
#include <vorel/Windows/DockableWindow.h>

#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// A panel whose grid holds "a b" over "c d", and "wide" across the third row.
struct Panel
{
    Panel()
    {
        auto *pGrid = new QGridLayout(&host);
        // The two spacings differ so that a copy that mixed them up would show.
        pGrid->setHorizontalSpacing(7);
        pGrid->setVerticalSpacing(3);
        const QStringList names = {"a", "b", "c", "d"};
        // Fills two columns row by row: "c" has i = 2 and lands in row 1, column 0.
        for (int i = 0; i < names.size(); ++i)
            pGrid->addWidget(label(names.at(i)), i / 2, i % 2);
        pGrid->addWidget(label("wide"), 2, 0, 1, 2);
        host.resize(400, 300);
    }

    QLabel *label(const QString &strName)
    {
        auto *pLabel = new QLabel(strName, &host);
        // cells() prints these names, so they identify each label after the move.
        pLabel->setObjectName(strName);
        return pLabel;
    }

    QMainWindow *window() const { return host.findChild<QMainWindow *>(); }
    vorel::DockWidget *dock() const { return host.findChild<vorel::DockWidget *>(); }

    // The central grid's cells, row by row: "a b / c d / wide -".
    QString cells() const
    {
        // Needs an accepted SetDockWidget() call: window() is null before it.
        const auto *pGrid = qobject_cast<QGridLayout *>(window()->centralWidget()->layout());
        QStringList rows;
        for (int iRow = 0; iRow < pGrid->rowCount(); ++iRow) {
            QStringList cells;
            for (int iColumn = 0; iColumn < pGrid->columnCount(); ++iColumn) {
                QLayoutItem *pItem = pGrid->itemAtPosition(iRow, iColumn);
                cells << (pItem ? pItem->widget()->objectName() : "-");
            }
            rows << cells.join(' ');
        }
        return rows.join(" / ");
    }

    // Members are destroyed in reverse order, so content goes before host. That matters because
    // content becomes a descendant of host once docked: a host destroyed first would delete a
    // child that is not on the heap.
    QWidget host;
    QLabel content{"Cameras"};
    vorel::DockableWindow dockable;
};

} // namespace

class DockTest : public QObject
{
    Q_OBJECT

private slots:
    void movesTheGridIntoAMainWindow();
    void allowsTheAreasBesideTheDock_data();
    void allowsTheAreasBesideTheDock();
    void leavesOtherHostsAlone();
    void titleWidgetShowsOnlyWhileFloating();
    void survivesTheHostDeletingItsWidgets();
};

void DockTest::movesTheGridIntoAMainWindow()
{
    Panel panel;
    panel.dockable.SetDockWidget(&panel.host, &panel.content, Qt::RightDockWidgetArea, nullptr, "Cameras");
    panel.host.show();

    QVERIFY(panel.window());
    // "wide" was added across two columns but fills one cell here. With a span of two,
    // itemAtPosition(2, 1) would return the same item and the row would read "wide wide".
    QCOMPARE(panel.cells(), "a b / c d / wide -");
    const auto *pCentral = qobject_cast<QGridLayout *>(panel.window()->centralWidget()->layout());
    QCOMPARE(pCentral->horizontalSpacing(), 7);
    QCOMPARE(pCentral->verticalSpacing(), 3);
    QCOMPARE(pCentral->contentsMargins(), QMargins());
    QCOMPARE(panel.window()->contextMenuPolicy(), Qt::NoContextMenu);

    const auto *pHostGrid = qobject_cast<QGridLayout *>(panel.host.layout());
    QCOMPARE(pHostGrid->count(), 1);
    // A widget is not its own ancestor, so the host's single remaining item is a wrapper around
    // the main window, not the window itself.
    QVERIFY(pHostGrid->itemAtPosition(0, 0)->widget()->isAncestorOf(panel.window()));

    vorel::DockWidget *pDock = panel.dock();
    QCOMPARE(pDock->widget(), &panel.content);
    QCOMPARE(panel.window()->dockWidgetArea(pDock), Qt::RightDockWidgetArea);
    QVERIFY(!pDock->features().testFlag(QDockWidget::DockWidgetClosable));
    QVERIFY(panel.content.isVisible());
}

void DockTest::allowsTheAreasBesideTheDock_data()
{
    QTest::addColumn<Qt::DockWidgetArea>("area");
    QTest::addColumn<Qt::DockWidgetAreas>("allowed");

    const Qt::DockWidgetAreas sides = Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea;
    const Qt::DockWidgetAreas ends = Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea;
    // The default is the chosen area together with the opposite one, so a dock on the left may
    // move to the right but not to the top.
    QTest::newRow("left") << Qt::LeftDockWidgetArea << sides;
    QTest::newRow("right") << Qt::RightDockWidgetArea << sides;
    QTest::newRow("top") << Qt::TopDockWidgetArea << ends;
    QTest::newRow("bottom") << Qt::BottomDockWidgetArea << ends;
}

void DockTest::allowsTheAreasBesideTheDock()
{
    QFETCH(Qt::DockWidgetArea, area);
    QFETCH(Qt::DockWidgetAreas, allowed);

    Panel panel;
    panel.dockable.SetDockWidget(&panel.host, &panel.content, area, nullptr, "Cameras");
    QCOMPARE(panel.dock()->allowedAreas(), allowed);
    QCOMPARE(panel.window()->dockWidgetArea(panel.dock()), area);

    // An explicit call replaces the default pair derived from the area.
    panel.dockable.SetAllowedAreas(Qt::AllDockWidgetAreas);
    QCOMPARE(panel.dock()->allowedAreas(), Qt::AllDockWidgetAreas);
}

void DockTest::leavesOtherHostsAlone()
{
    QWidget host;
    // A column layout instead of a grid makes the host unsuitable. The next two calls pass a null
    // content and a null host; none of the three may build a main window.
    auto *pColumn = new QVBoxLayout(&host);
    pColumn->addWidget(new QLabel("Alarm list"));
    QLabel content("Cameras");
    vorel::DockableWindow dockable;

    dockable.SetDockWidget(&host, &content, Qt::LeftDockWidgetArea, nullptr, "Cameras");
    dockable.SetDockWidget(&host, nullptr, Qt::LeftDockWidgetArea, nullptr, "Cameras");
    dockable.SetDockWidget(nullptr, &content, Qt::LeftDockWidgetArea, nullptr, "Cameras");
    // There is no dock at this point, so the call has nothing to act on.
    dockable.SetAllowedAreas(Qt::TopDockWidgetArea);
    QCOMPARE(host.findChild<QMainWindow *>(), nullptr);
    QCOMPARE(pColumn->count(), 1);
}

void DockTest::titleWidgetShowsOnlyWhileFloating()
{
    Panel panel;
    QLabel title("Cameras of the north gate");
    // Shown beforehand, so that the isHidden() check below proves SetDockWidget() hid it.
    title.show();
    panel.dockable.SetDockWidget(&panel.host, &panel.content, Qt::LeftDockWidgetArea, &title, "Cameras");
    panel.host.show();
    vorel::DockWidget *pDock = panel.dock();
    QCOMPARE(pDock->windowTitle(), "Cameras");
    QVERIFY(title.isHidden());

    pDock->setFloating(true);
    // Polls, because the title may follow the floating change through the event loop. isHidden()
    // reads the widget's own state, whatever its parents show.
    QTRY_VERIFY(!title.isHidden());
    pDock->setFloating(false);
    QTRY_VERIFY(title.isHidden());
}

void DockTest::survivesTheHostDeletingItsWidgets()
{
    // Separate from the panel's own member, so that it outlives the panel and everything built
    // inside the host.
    vorel::DockableWindow dockable;
    auto *pPanel = new Panel;
    auto *pTitle = new QLabel("Cameras");
    dockable.SetDockWidget(&pPanel->host, &pPanel->content, Qt::LeftDockWidgetArea, pTitle, "Cameras");
    pPanel->host.show();
    // The title goes first, so both floating changes below run without it.
    delete pTitle;
    pPanel->dock()->setFloating(true);
    pPanel->dock()->setFloating(false);

    // Takes the created main window and dock along. The dockable window must notice this, ignore
    // the next call and accept a new host.
    delete pPanel;
    dockable.SetAllowedAreas(Qt::TopDockWidgetArea);
    Panel other;
    dockable.SetDockWidget(&other.host, &other.content, Qt::TopDockWidgetArea, nullptr, "Cameras");
    QVERIFY(other.dock());
    // The top area requested while no dock existed is not carried over: the new dock gets the
    // usual pair for its own area.
    QCOMPARE(other.dock()->allowedAreas(), Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
}

HALVEX_TEST_MAIN(DockTest)
#include "DockTest.moc"
