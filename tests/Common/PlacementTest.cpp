/*
 * Checks how points, rectangles and popups are fitted to a screen, first through functions that
 * take the screen geometry as an argument, then through the public functions on live widgets, and
 * last how the window of a widget is found. The first group uses the made-up two-screen layout or
 * a single rectangle, so its numbers don't depend on the machine; the live widgets count on the
 * offscreen platform. Many expected values follow from QRect::right() and bottom() naming the last
 * pixel inside, which is left + width - 1 and top + height - 1.
 */
#include "Support/TestMain.h"

#include "Common/ScreenPlacement.h"

#include <vorel/Common/Placement.h>

#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QVBoxLayout>

using vorel::detail::ScreenArea;

namespace {

// Two screens side by side: a 1920 x 1080 one with a 40-pixel task bar at its bottom, and a 1280 x 1024 one to
// its right whose task bar is on its left.
const QVector<ScreenArea> kTwoScreens = {
    {QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
    {QRect(1920, 0, 1280, 1024), QRect(1970, 0, 1230, 1024)},
};

} // namespace

class PlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsPointsOffTaskBars_data();
    void keepsPointsOffTaskBars();
    void keepsRectanglesInsideTheRightAndBottomEdges();
    void placesPopupsAtTheirAnchor_data();
    void placesPopupsAtTheirAnchor();
    void centresOnTheScreensOwnOrigin();
    void placesARealPopupOnTheOffscreenScreen();
    void findsTheWindowOfAWidget();
};

void PlacementTest::keepsPointsOffTaskBars_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("free") << QPoint(100, 100) << QPoint(100, 100);
    QTest::newRow("free, on the edge") << QPoint(1919, 1039) << QPoint(1919, 1039);
    // The last usable row is 1040 - 1 = 1039, so y = 1060 is cut to it, while x is free and stays.
    QTest::newRow("on the bottom task bar") << QPoint(500, 1060) << QPoint(500, 1039);
    QTest::newRow("on the left task bar of the second") << QPoint(1930, 300) << QPoint(1970, 300);
    // The second screen is only 1024 high, so no screen holds this point. The nearest one is used
    // and y becomes 1023.
    QTest::newRow("below the second") << QPoint(2500, 1050) << QPoint(2500, 1023);
    QTest::newRow("left of everything") << QPoint(-300, 500) << QPoint(0, 500);
}

void PlacementTest::keepsPointsOffTaskBars()
{
    QFETCH(QPoint, point);
    QFETCH(QPoint, expected);

    QCOMPARE(vorel::detail::availablePoint(point, kTwoScreens), expected);
    // Without screens there is nothing to fit to, and the point must come back unchanged.
    QCOMPARE(vorel::detail::availablePoint(point, {}), point);
}

void PlacementTest::keepsRectanglesInsideTheRightAndBottomEdges()
{
    // Here right() is 3199 and bottom() is 1023. The second case below therefore gives x = 3199 -
    // 200 = 2999 and y = 1023 - 100 = 923. The third gives 3199 - 2000 = 1199, which lies left of
    // the screen's 1920.
    const QRect screen(1920, 0, 1280, 1024);
    QCOMPARE(vorel::detail::keptOnScreen(QRect(2000, 100, 200, 100), screen), QRect(2000, 100, 200, 100));
    // The right edge ends up one pixel inside the screen; so does the bottom.
    QCOMPARE(vorel::detail::keptOnScreen(QRect(3100, 1000, 200, 100), screen), QRect(2999, 923, 200, 100));
    // Nothing pulls a rectangle back over the left edge.
    QCOMPARE(vorel::detail::keptOnScreen(QRect(1700, 10, 2000, 10), screen), QRect(1199, 10, 2000, 10));
}

void PlacementTest::placesPopupsAtTheirAnchor_data()
{
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QPoint>("expected");

    const QSize edit(150, 24);
    // The popup starts on the anchor's last row, 100 + 24 - 1 = 123, so the two share one row of
    // pixels.
    QTest::newRow("below") << QRect(QPoint(2000, 100), edit) << QPoint(2000, 123);
    // Below, the popup would start at 1003 and run past 1023, so it goes above: 980 - 300 = 680.
    QTest::newRow("above, at the bottom") << QRect(QPoint(2000, 980), edit) << QPoint(2000, 680);
    // Above would mean 200 - 300 = -100, so the popup stays below at 999 and hangs over the bottom
    // edge.
    QTest::newRow("below when neither fits") << QRect(QPoint(2000, 200), QSize(150, 800)) << QPoint(2000, 999);
    QTest::newRow("pulled in from the right") << QRect(QPoint(3150, 100), edit) << QPoint(2999, 123);
    QTest::newRow("pushed in from the left") << QRect(QPoint(1900, 100), edit) << QPoint(1920, 123);
}

void PlacementTest::placesPopupsAtTheirAnchor()
{
    QFETCH(QRect, anchor);
    QFETCH(QPoint, expected);

    const QSize popup(200, 300);
    const QRect placed = vorel::detail::placedAtAnchor(anchor, popup, QRect(1920, 0, 1280, 1024));
    QCOMPARE(placed, QRect(expected, popup));
}

void PlacementTest::centresOnTheScreensOwnOrigin()
{
    // Half of 1280 - 281 is 499 in whole pixels; added to the screen's left edge, 1920, it gives
    // 2419.
    QCOMPARE(vorel::detail::centredOn(QSize(281, 100), QRect(1920, 0, 1280, 1024)), QPoint(2419, 462));
    QCOMPARE(vorel::detail::centredOn(QSize(200, 100), QRect(0, 0, 800, 600)), QPoint(300, 250));

    // The point is below both screens, and the nearer one is still found. Addresses can be
    // compared because subscripting a const QVector doesn't detach it.
    const ScreenArea *pSecond = vorel::detail::screenAt(kTwoScreens, QPoint(2500, 2000));
    QCOMPARE(pSecond, &kTwoScreens[1]);
    QCOMPARE(vorel::detail::screenAt({}, QPoint()), nullptr);
}

void PlacementTest::placesARealPopupOnTheOffscreenScreen()
{
    QWidget popup;
    auto *pLayout = new QVBoxLayout(&popup);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
    auto *pContent = new QWidget;
    pContent->setFixedSize(120, 90);
    pLayout->addWidget(pContent);

    // The offscreen platform has one 800 x 600 screen. Only activating the layout gives the popup its size.
    QCOMPARE(vorel::GetBorderAvailableGeometry(QRect(700, 560, 80, 20), &popup).topLeft(), QPoint(679, 470));
    // There is room below, so y is the anchor's last row, 10 + 20 - 1 = 29. The anchor before had
    // none: the popup went above, 560 - 90 = 470, and was pulled in to x = 799 - 120 = 679.
    QCOMPARE(vorel::GetBorderAvailableGeometry(QRect(10, 10, 80, 20), &popup), QRect(10, 29, 120, 90));

    QWidget bare;
    bare.resize(50, 40);
    QCOMPARE(vorel::GetBorderAvailableGeometry(QRect(10, 10, 80, 20), &bare), QRect(10, 29, 50, 40));
    QCOMPARE(vorel::GetBorderAvailableGeometry(QRect(10, 10, 80, 20), nullptr), QRect());

    QCOMPARE(vorel::GetAvailablePoint(QPoint(900, -5)), QPoint(799, 0));
    QCOMPARE(vorel::GetAvailableGeometry(QRect(750, 10, 100, 50), &bare), QRect(699, 10, 100, 50));

    QWidget window;
    window.resize(200, 100);
    vorel::MoveToScreenCenter(&window);
    QCOMPARE(window.pos(), QPoint(300, 250));
    vorel::MoveToScreenCenter(nullptr);
}

void PlacementTest::findsTheWindowOfAWidget()
{
    QMainWindow main;
    auto *pCentral = new QWidget(&main);
    main.setCentralWidget(pCentral);
    // A dialog is a window even with a parent, so the way up from the field meets two windows: the
    // dialog, then main.
    auto *pDialog = new QDialog(pCentral);
    auto *pField = new QWidget(pDialog);

    QCOMPARE(vorel::GetIndependentWindow(pField, nullptr), pDialog);
    QCOMPARE(vorel::GetIndependentWindow(pDialog, nullptr), &main);
    QCOMPARE(vorel::GetIndependentWindow(&main, nullptr), nullptr);
    // With main's class named, main is passed over and the dialog itself comes back; in the next
    // case the dialog is passed over and main is found.
    QCOMPARE(vorel::GetIndependentWindow(pDialog, "QMainWindow"), pDialog);
    QCOMPARE(vorel::GetIndependentWindow(pField, "QDialog"), &main);
    QCOMPARE(vorel::GetIndependentWindow(nullptr, nullptr), nullptr);

    auto *pMenu = new QMenu(pField);
    auto *pItem = new QWidget(pMenu);
    auto *pTool = new QWidget(pField, Qt::Tool);
    // Declared after main, so it is destroyed first and leaves its parent in time. The other way
    // round, main's teardown would delete an object on the stack.
    QObject plain(pTool);
    // The answer is the nearest widget that is neither a popup nor a tool window, and it need not
    // be a window: an item inside the menu is its own answer, while the menu leads to its parent.
    QCOMPARE(vorel::GetParentWindow(pItem), pItem);
    QCOMPARE(vorel::GetParentWindow(pMenu), pField);
    QCOMPARE(vorel::GetParentWindow(&plain), pField);
    QCOMPARE(vorel::GetParentWindow(pDialog), pDialog);
    QCOMPARE(vorel::GetParentWindow(nullptr), nullptr);
}

// The test class is declared in a .cpp file, so its moc output has to be included here, after the
// class.
HALVEX_TEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
