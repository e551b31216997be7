/*
 * Checks the rectangle that vorel::detail::placePopup returns for one request per data row: below
 * the anchor point, above it when there is more room, and moved or cut where it would leave the
 * screen.
 */
#include "Support/TestMain.h"

#include "ItemViews/Combos/PopupPlacement.h"

class PopupPlacementTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placesBelowOrAboveWithinTheScreen_data()
    {
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<int>("minimumHeight");
        QTest::addColumn<QRect>("placed");

        // A screen of 1000 x 800 from (0, 0); what drops it is 30 pixels high.
        QTest::newRow("room below") << QPoint(100, 200) << QSize(150, 100) << 0 << QRect(100, 200, 150, 100);
        QTest::newRow("ends on the right edge")
            << QPoint(850, 200) << QSize(150, 100) << 0 << QRect(850, 200, 150, 100);
        // The popup keeps its width and moves to 1000 - 150 = 850. A width above 1000 is cut
        // instead, and x becomes 0.
        QTest::newRow("moved left of the right edge")
            << QPoint(900, 200) << QSize(150, 100) << 0 << QRect(850, 200, 150, 100);
        QTest::newRow("as wide as the screen at most")
            << QPoint(100, 200) << QSize(1200, 100) << 0 << QRect(0, 200, 1000, 100);
        QTest::newRow("not left of the screen") << QPoint(-20, 200) << QSize(150, 100) << 0 << QRect(0, 200, 150, 100);
        QTest::newRow("raised to the minimum")
            << QPoint(100, 200) << QSize(150, 50) << 120 << QRect(100, 200, 150, 120);
        // The room below is 799 - y, here 99, so a popup of 99 still fits. The room above is y -
        // 28, here 672.
        QTest::newRow("fits exactly below") << QPoint(100, 700) << QSize(150, 99) << 0 << QRect(100, 700, 150, 99);
        // 300 does not fit in the 99 below but does in the 672 above, so the top is at 672 - 300 =
        // 372.
        QTest::newRow("above when there is more room")
            << QPoint(100, 700) << QSize(150, 300) << 0 << QRect(100, 372, 150, 300);
        QTest::newRow("cut to the room above") << QPoint(100, 700) << QSize(150, 900) << 0 << QRect(100, 0, 150, 672);
        QTest::newRow("cut to the room below") << QPoint(100, 100) << QSize(150, 900) << 0 << QRect(100, 100, 150, 699);
    }

    void placesBelowOrAboveWithinTheScreen()
    {
        QFETCH(QPoint, anchor);
        QFETCH(QSize, wanted);
        QFETCH(int, minimumHeight);
        QFETCH(QRect, placed);

        vorel::detail::PopupRequest request;
        request.rectScreen = QRect(0, 0, 1000, 800);
        request.ptAnchor = anchor;
        request.iAnchorHeight = 30;
        request.iWidth = wanted.width();
        request.iHeight = wanted.height();
        request.iMinimumHeight = minimumHeight;
        QCOMPARE(vorel::detail::placePopup(request), placed);
    }
};

HALVEX_TEST_MAIN(PopupPlacementTest)
#include "PopupPlacementTest.moc"
