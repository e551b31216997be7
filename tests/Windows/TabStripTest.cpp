#include "Support/Input.h"
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Windows/ArrowItem.h>
#include <vorel/Windows/TabBar.h>
#include <vorel/Windows/TabItem.h>
#include <vorel/Windows/TabScene.h>
#include <vorel/Windows/TabView.h>
#include <vorel/Windows/TabWidget.h>

#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>

using vorel::TabScene;

namespace {

// A shown strip without a frame, so that scene and viewport coordinates are the same.
struct Strip
{
    explicit Strip(QSize size, TabScene::LayoutDirect direct = TabScene::Horizontal,
                   Qt::LayoutDirection side = Qt::LeftToRight)
        : pScene(new TabScene)
        , view(pScene, nullptr)
    {
        pScene->SetLayoutDirect(direct);
        view.setLayoutDirection(side);
        view.setFrameShape(QFrame::NoFrame);
        view.resize(size);
        view.show();
    }
    ~Strip() { delete pScene; }

    // Plain 40 pixel tabs named by their data, "A", "B", ...
    void addBlankTabs(int iCount)
    {
        pScene->SetTabStyle(TabScene::IconOnly);
        for (int i = 0; i < iCount; ++i)
            pScene->InsertTab(-1, QIcon(), {}, QString(QChar('A' + i)), false);
    }

    QString order() const
    {
        QString strOrder;
        for (int i = 0; i < pScene->Count(); ++i)
            strOrder += pScene->TabData(i).toString();
        return strOrder;
    }

    QWidget *viewport() { return view.viewport(); }

    TabScene *pScene;
    vorel::TabView view;
};

QList<QPointF> placedTabs(const TabScene &scene)
{
    QList<QPointF> positions;
    for (QGraphicsItem *pItem : scene.items(Qt::AscendingOrder)) {
        if (qobject_cast<vorel::TabItem *>(pItem->toGraphicsObject()) && pItem->isVisible())
            positions << pItem->pos();
    }
    std::sort(positions.begin(), positions.end(), [](QPointF a, QPointF b) { return a.x() + a.y() < b.x() + b.y(); });
    return positions;
}

vorel::ArrowItem *arrowOf(const TabScene &scene)
{
    for (QGraphicsItem *pItem : scene.items()) {
        if (auto *pArrow = qobject_cast<vorel::ArrowItem *>(pItem->toGraphicsObject()))
            return pArrow;
    }
    return nullptr;
}

std::unique_ptr<QMimeData> draggedTab(const QString &strText, const QVariant &data)
{
    auto pMimeData = std::make_unique<QMimeData>();
    pMimeData->setProperty("TabItemText", strText);
    pMimeData->setProperty("TabItemData", data);
    pMimeData->setProperty("TabItemIndex", 0);
    pMimeData->setProperty("TabItemTips", "Tip of " + strText);
    return pMimeData;
}

// As a window system does, drops only where the last move was taken; returns whether the drop was taken.
bool dropAt(QWidget *pViewport, QPoint pos, const QMimeData *pMimeData)
{
    QDragEnterEvent enter(pos, Qt::MoveAction, pMimeData, Qt::LeftButton, {});
    QApplication::sendEvent(pViewport, &enter);
    QDragMoveEvent move(pos, Qt::MoveAction, pMimeData, Qt::LeftButton, {});
    QApplication::sendEvent(pViewport, &move);
    if (!enter.isAccepted() || !move.isAccepted()) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(pViewport, &leave);
        return false;
    }
    QDropEvent drop(pos, Qt::MoveAction, pMimeData, Qt::LeftButton, {});
    QApplication::sendEvent(pViewport, &drop);
    return drop.isAccepted();
}

} // namespace

class TabStripTest : public QObject
{
    Q_OBJECT

private slots:
    void measuresTabs_data();
    void measuresTabs();
    void laysOutAndOverflows_data();
    void laysOutAndOverflows();
    void reportsTheCurrentTab();
    void bringsOverflowedTabsForward();
    void keepsPinnedTabsInFront();
    void closesAndSelectsByPress();
    void reordersByDragging_data();
    void reordersByDragging();
    void tearsTabsOff();
    void survivesTheHostDeletingTheStrip();
    void takesDroppedTabs_data();
    void takesDroppedTabs();
    void refusesForeignAndDuplicateDrops();
    void appliesTheSkinAtTheNextLayout();
    void keepsTabBarTabsNatural();
};

void TabStripTest::measuresTabs_data()
{
    QTest::addColumn<int>("direct");
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("padding"); // beyond the text width; -1 for a fixed size
    QTest::addColumn<QSizeF>("size");

    QTest::newRow("text and icon") << 0 << true << "Main gate" << 82 << QSizeF();
    QTest::newRow("text only") << 0 << false << "Loading dock" << 50 << QSizeF();
    QTest::newRow("icon only") << 0 << true << "" << -1 << QSizeF(72, 51);
    QTest::newRow("neither") << 0 << false << "" << -1 << QSizeF(40, 51);
    QTest::newRow("vertical strip") << 1 << true << "Main gate" << -1 << QSizeF(43, 56);
}

void TabStripTest::measuresTabs()
{
    QFETCH(int, direct);
    QFETCH(bool, withIcon);
    QFETCH(QString, text);
    QFETCH(int, padding);
    QFETCH(QSizeF, size);

    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::green);
    const QIcon icon = withIcon ? QIcon(pixmap) : QIcon();
    TabScene scene;
    scene.SetLayoutDirect(TabScene::LayoutDirect(direct));
    scene.AddTab(icon, text);

    const QList<QGraphicsItem *> items = scene.items();
    const auto it = std::find_if(items.begin(), items.end(), [](QGraphicsItem *p) {
        return qobject_cast<vorel::TabItem *>(p->toGraphicsObject());
    });
    QVERIFY(it != items.end());
    if (padding >= 0)
        size = QSizeF(QFontMetrics(scene.font()).horizontalAdvance(text) + padding, 51);
    QCOMPARE((*it)->boundingRect(), QRectF(QPointF(0, 0), size));

    // A larger font widens the tab at once, so that the old area is repainted.
    if (padding >= 0) {
        QFont font = scene.font();
        font.setPointSize(font.pointSize() * 2);
        scene.setFont(font);
        QCOMPARE((*it)->boundingRect().width(), QFontMetrics(font).horizontalAdvance(text) + padding);
    }
    QCOMPARE(vorel::TabItem(icon, text).boundingRect(), QRectF());
}

void TabStripTest::laysOutAndOverflows_data()
{
    QTest::addColumn<int>("direct");
    QTest::addColumn<Qt::LayoutDirection>("side");
    QTest::addColumn<QList<QPointF>>("tabs");
    QTest::addColumn<QPointF>("arrow");

    // 150 long: room 118 takes two tabs of 40 (or 56) and leaves the third to the menu.
    QTest::newRow("left to right") << 0 << Qt::LeftToRight << QList<QPointF>{{5, 2}, {45, 2}} << QPointF(128, 2);
    QTest::newRow("right to left") << 0 << Qt::RightToLeft << QList<QPointF>{{65, 2}, {105, 2}} << QPointF(5, 2);
    QTest::newRow("vertical") << 1 << Qt::LeftToRight << QList<QPointF>{{2, 5}, {2, 61}} << QPointF(2, 128);
}

void TabStripTest::laysOutAndOverflows()
{
    QFETCH(int, direct);
    QFETCH(Qt::LayoutDirection, side);
    QFETCH(QList<QPointF>, tabs);
    QFETCH(QPointF, arrow);

    Strip strip(direct == 0 ? QSize(150, 60) : QSize(60, 150), TabScene::LayoutDirect(direct), side);
    QCOMPARE(strip.pScene->CurrentShowTabNum(), 0);
    strip.addBlankTabs(3);

    QCOMPARE(strip.pScene->CurrentShowTabNum(), 2);
    QCOMPARE(placedTabs(*strip.pScene), tabs);
    vorel::ArrowItem *pArrow = arrowOf(*strip.pScene);
    QVERIFY(pArrow->isVisible());
    QCOMPARE(pArrow->pos(), arrow);

    // The menu lists every tab, the overflowed one too.
    const QPoint onArrow = strip.view.mapFromScene(pArrow->sceneBoundingRect().center());
    QTest::mouseClick(strip.viewport(), Qt::LeftButton, {}, onArrow);
    QTRY_VERIFY(QApplication::activePopupWidget());
    auto *pMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QCOMPARE(pMenu->actions().size(), 3);
    pMenu->close();

    strip.pScene->RemoveTab(0);
    QVERIFY(!pArrow->isVisible());
}

void TabStripTest::reportsTheCurrentTab()
{
    Strip strip({400, 60});
    support::SignalLog log(strip.pScene, {"SignalCurrentChanged"});

    strip.addBlankTabs(5);
    QCOMPARE(log.take(), "");
    QCOMPARE(strip.pScene->CurrentIndex(), -1);

    strip.pScene->SetCurrentIndex(2);
    QCOMPARE(log.take(), "SignalCurrentChanged(2)");
    strip.pScene->AddTab("Parking");
    QCOMPARE(log.take(), "SignalCurrentChanged(2)");
    strip.view.resize(420, 60);
    QCOMPARE(log.take(), "SignalCurrentChanged(2)");

    // Removing the current tab makes the one before it current; removing a later one keeps it.
    strip.pScene->RemoveTab(2);
    QCOMPARE(strip.pScene->CurrentIndex(), 1);
    QCOMPARE(log.take(), "SignalCurrentChanged(2) SignalCurrentChanged(1)");
    strip.pScene->RemoveTab(4);
    QCOMPARE(log.take(), "SignalCurrentChanged(1) SignalCurrentChanged(1)");
    QCOMPARE(strip.order(), "ABDE");

    // A wheel turned towards the user selects the next tab.
    support::turnWheel(strip.viewport(), {20, 20}, -1);
    QCOMPARE(log.take(), "SignalCurrentChanged(2)");

    // The last tab gone, the index stays as it was and nothing reads a tab that is gone.
    while (strip.pScene->Count() > 0)
        strip.pScene->RemoveTab(0);
    QCOMPARE(strip.pScene->CurrentIndex(), 0);
    strip.pScene->SetCurrentIndex(0);
    support::turnWheel(strip.viewport(), {20, 20}, -1);
    strip.view.resize(300, 60);
    QCOMPARE(strip.pScene->TabText(0), QString());
}

void TabStripTest::bringsOverflowedTabsForward()
{
    Strip strip({190, 60}); // room 158: three tabs of 40 fit, the fourth and fifth overflow
    strip.addBlankTabs(5);
    strip.pScene->SetTabFixed(0, true);
    QCOMPARE(strip.pScene->CurrentShowTabNum(), 3);
    support::SignalLog log(strip.pScene, {"SignalCurrentChanged", "SignalTabMoved"});

    strip.pScene->SetCurrentIndex(4);
    QCOMPARE(log.take(), "SignalTabMoved(4,1) SignalCurrentChanged(1)");
    QCOMPARE(strip.order(), "AEBCD");

    // Chosen from the menu, an overflowed tab comes forward as well.
    QTest::mouseClick(strip.viewport(), Qt::LeftButton, {}, {175, 10});
    QTRY_VERIFY(QApplication::activePopupWidget());
    auto *pMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    pMenu->actions().at(4)->trigger();
    QCOMPARE(log.take(), "SignalTabMoved(4,1) SignalCurrentChanged(1)");
    QCOMPARE(strip.order(), "ADEBC");
    pMenu->close();
}

void TabStripTest::keepsPinnedTabsInFront()
{
    Strip strip({400, 60});
    strip.addBlankTabs(4);
    support::SignalLog log(strip.pScene, {"SignalTabMoved"});

    strip.pScene->SetTabFixed(3, true);
    QCOMPARE(log.take(), "SignalTabMoved(3,0)");
    strip.pScene->SetTabFixed(2, true);
    QCOMPARE(log.take(), "SignalTabMoved(2,1)");
    QCOMPARE(strip.order(), "DBAC");
    strip.pScene->SetTabFixed(0, false);
    QCOMPARE(log.take(), "");
    QCOMPARE(strip.order(), "DBAC");

    // Once the pinned B has gone no tab is pinned, so a drop may go before the first one.
    strip.pScene->RemoveTab(1);
    auto pMimeData = draggedTab("Lobby", "L");
    QVERIFY(dropAt(strip.viewport(), {10, 20}, pMimeData.get()));
    QCOMPARE(strip.order(), "LDAC");

    // With every tab pinned, no move aims past the last tab.
    Strip narrow({150, 60});
    narrow.addBlankTabs(3);
    for (int i = 0; i < 3; ++i)
        narrow.pScene->SetTabFixed(i, true);
    support::SignalLog narrowLog(narrow.pScene, {"SignalTabMoved"});
    narrow.pScene->SetCurrentIndex(2);
    QCOMPARE(narrowLog.take(), "");
    QCOMPARE(narrow.order(), "ABC");
}

void TabStripTest::closesAndSelectsByPress()
{
    Strip strip({400, 60});
    strip.addBlankTabs(3);
    strip.pScene->SetCurrentIndex(0);
    support::SignalLog log(strip.pScene);

    const QPoint closeOfB(45 + 40 - 17 + 6, 2 + 8);
    QTest::mouseClick(strip.viewport(), Qt::LeftButton, {}, closeOfB);
    QCOMPARE(log.take(), "SignalTabAboutToClose(1)");
    QTest::mouseClick(strip.viewport(), Qt::LeftButton, {}, {20, 30});
    QCOMPARE(log.take(), "SignalTabDuplicateSelected(0)");

    strip.pScene->SetCloseBtnVisiable(1, false);
    QTest::mouseClick(strip.viewport(), Qt::LeftButton, {}, closeOfB);
    QCOMPARE(log.take(), "SignalCurrentChanged(1)");

    // The host may remove the tab from within its own press.
    connect(strip.pScene, &TabScene::SignalTabAboutToClose, strip.pScene, &TabScene::RemoveTab);
    QTest::mouseClick(strip.viewport(), Qt::LeftButton, {}, {5 + 40 - 17 + 6, 10});
    QCOMPARE(strip.order(), "BC");
}

void TabStripTest::reordersByDragging_data()
{
    QTest::addColumn<int>("direct");
    QTest::addColumn<Qt::LayoutDirection>("side");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("step");

    // The dragged tab swaps once it is nearer the neighbour than half the neighbour's length.
    QTest::newRow("left to right") << 0 << Qt::LeftToRight << QPoint(25, 30) << QPoint(10, 0);
    QTest::newRow("right to left") << 0 << Qt::RightToLeft << QPoint(275, 30) << QPoint(-10, 0);
    QTest::newRow("vertical") << 1 << Qt::LeftToRight << QPoint(20, 30) << QPoint(0, 10);
}

void TabStripTest::reordersByDragging()
{
    QFETCH(int, direct);
    QFETCH(Qt::LayoutDirection, side);
    QFETCH(QPoint, press);
    QFETCH(QPoint, step);

    Strip strip(direct == 0 ? QSize(300, 60) : QSize(60, 300), TabScene::LayoutDirect(direct), side);
    strip.addBlankTabs(3);
    support::SignalLog log(strip.pScene, {"SignalTabMoved"});

    QTest::mousePress(strip.viewport(), Qt::LeftButton, {}, press);
    for (int i = 1; i <= 3; ++i)
        support::moveMouse(strip.viewport(), press + i * step, Qt::LeftButton);
    QTest::mouseRelease(strip.viewport(), Qt::LeftButton, {}, press + 3 * step);

    QCOMPARE(log.take(), "SignalTabMoved(1,0)");
    QCOMPARE(strip.order(), "BAC");
    QCOMPARE(strip.pScene->CurrentIndex(), 1);

    // A pinned tab stays put.
    strip.pScene->SetTabFixed(0, true);
    strip.pScene->SetCurrentIndex(0);
    QTest::mousePress(strip.viewport(), Qt::LeftButton, {}, press);
    for (int i = 1; i <= 3; ++i)
        support::moveMouse(strip.viewport(), press + i * step, Qt::LeftButton);
    QTest::mouseRelease(strip.viewport(), Qt::LeftButton, {}, press + 3 * step);
    QCOMPARE(log.take(), "");
    QCOMPARE(strip.order(), "BAC");
}

void TabStripTest::tearsTabsOff()
{
    Strip strip({400, 60});
    strip.addBlankTabs(3);
    support::SignalLog log(strip.pScene, {"SignalDragLeaveTabBar", "SignalDragOutTabBar"});

    // A press beside every tab, with no tab current, tears nothing off.
    QTest::mousePress(strip.viewport(), Qt::LeftButton, {}, {300, 45});
    support::moveMouse(strip.viewport(), {300, 100}, Qt::LeftButton);
    QTest::mouseRelease(strip.viewport(), Qt::LeftButton, {}, {300, 100});
    QCOMPARE(strip.pScene->Count(), 3);

    QTest::mousePress(strip.viewport(), Qt::LeftButton, {}, {60, 30});
    support::moveMouse(strip.viewport(), {60, 100}, Qt::LeftButton);
    QTRY_COMPARE(strip.pScene->Count(), 2);
    QCOMPARE(log.take(), "SignalDragLeaveTabBar SignalDragOutTabBar");
    QCOMPARE(strip.order(), "AC");
    QCOMPARE(strip.pScene->GetDragOutTabData(), QVariant("B"));

    // Only a new press starts the next one; a pinned tab never goes.
    support::moveMouse(strip.viewport(), {60, 120}, Qt::LeftButton);
    QTest::mouseRelease(strip.viewport(), Qt::LeftButton, {}, {60, 120});
    strip.pScene->SetTabFixed(0, true);
    QTest::mousePress(strip.viewport(), Qt::LeftButton, {}, {20, 30});
    support::moveMouse(strip.viewport(), {20, 100}, Qt::LeftButton);
    QTest::mouseRelease(strip.viewport(), Qt::LeftButton, {}, {20, 100});
    QCOMPARE(log.take(), "");
    QCOMPARE(strip.order(), "AC");
}

void TabStripTest::survivesTheHostDeletingTheStrip()
{
    auto *pScene = new TabScene;
    vorel::TabView view(pScene, nullptr);
    view.setFrameShape(QFrame::NoFrame);
    view.resize(400, 60);
    view.show();
    pScene->AddTab("Main gate");
    pScene->SetTabData(0, "gate");

    // The emptied strip is deleted as the tab leaves it.
    connect(pScene, &TabScene::SignalDragLeaveTabBar, pScene, [pScene] { delete pScene; });
    const QPointer<TabScene> pWatch(pScene);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, {30, 30});
    support::moveMouse(view.viewport(), {30, 100}, Qt::LeftButton);
    QTRY_VERIFY(!pWatch);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, {30, 100});
    view.resize(300, 60);

    // A tab brought in by a drag that no drop took goes with its strip.
    auto *pOther = new TabScene;
    vorel::TabView otherView(pOther, nullptr);
    otherView.setFrameShape(QFrame::NoFrame);
    otherView.resize(400, 60);
    otherView.show();
    auto pMimeData = draggedTab("Lobby", "L");
    QDragEnterEvent enter({100, 20}, Qt::MoveAction, pMimeData.get(), Qt::LeftButton, {});
    QApplication::sendEvent(otherView.viewport(), &enter);
    const QPointer<const vorel::TabItem> pIncoming(pOther->GetDragOutTab());
    QVERIFY(pIncoming);
    delete pOther;
    QVERIFY(!pIncoming);
}

void TabStripTest::takesDroppedTabs_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("pinned");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("order");

    QTest::newRow("into an empty strip") << 0 << 0 << QPoint(100, 20) << "L";
    QTest::newRow("behind the last tab") << 3 << 0 << QPoint(300, 20) << "ABCL";
    QTest::newRow("on the back half of a tab") << 3 << 0 << QPoint(35, 20) << "ALBC";
    QTest::newRow("on the front half of a tab") << 3 << 0 << QPoint(50, 20) << "ALBC";
    QTest::newRow("before pinned tabs") << 3 << 2 << QPoint(10, 20) << "ABLC";
}

void TabStripTest::takesDroppedTabs()
{
    QFETCH(int, tabs);
    QFETCH(int, pinned);
    QFETCH(QPoint, at);
    QFETCH(QString, order);

    Strip strip({400, 60});
    strip.addBlankTabs(tabs);
    for (int i = 0; i < pinned; ++i)
        strip.pScene->SetTabFixed(i, true);
    support::SignalLog log(strip.pScene, {"SignalTabDragAdded"});

    auto pMimeData = draggedTab("Lobby", "L");
    QVERIFY(dropAt(strip.viewport(), at, pMimeData.get()));
    QCOMPARE(strip.order(), order);
    const int iAdded = order.indexOf('L');
    QCOMPARE(log.take(), QString("SignalTabDragAdded(%1)").arg(iAdded));
    QCOMPARE(strip.pScene->CurrentIndex(), iAdded);
    QCOMPARE(strip.pScene->TabToolTip(iAdded), "Tip of Lobby");
    QCOMPARE(strip.pScene->GetDragOutTab(), nullptr);
}

void TabStripTest::refusesForeignAndDuplicateDrops()
{
    Strip strip({400, 60});
    strip.pScene->InsertTab(-1, QIcon(), "Lobby", "L", false);

    auto pSame = draggedTab("Lobby", "L");
    dropAt(strip.viewport(), {200, 20}, pSame.get());
    auto pNoData = draggedTab("Roof", QVariant());
    QVERIFY(!dropAt(strip.viewport(), {200, 20}, pNoData.get()));
    // The first 20 pixels of the background take nothing.
    Strip empty({400, 60});
    auto pOther = draggedTab("Roof", "R");
    QVERIFY(!dropAt(empty.viewport(), {10, 20}, pOther.get()));

    QCOMPARE(strip.pScene->Count(), 1);
    QCOMPARE(empty.pScene->Count(), 0);
}

void TabStripTest::appliesTheSkinAtTheNextLayout()
{
    Strip strip({400, 60});
    strip.addBlankTabs(2);
    strip.pScene->SetCurrentIndex(0);
    QPixmap selected(4, 4);
    selected.fill(Qt::red);

    strip.view.setStyleSheet("vorel--TabView { qproperty-m_colorTabText: #00ff00; }");
    strip.view.ensurePolished();
    QCOMPARE(strip.view.GetTabTextColor(), QColor(0, 255, 0));
    strip.view.SetSelPixmap(selected);
    QCOMPARE(strip.view.GetSelPixmap().cacheKey(), selected.cacheKey());

    const QPoint inTab(20, 45);
    QVERIFY(strip.view.grab().toImage().pixelColor(inTab) != QColor(Qt::red));
    strip.view.resize(410, 60);
    QCOMPARE(strip.view.grab().toImage().pixelColor(inTab), QColor(Qt::red));

    // Without its scene the view still resizes and takes a skin.
    delete std::exchange(strip.pScene, nullptr);
    strip.view.SetSelPixmap(selected);
    strip.view.resize(300, 60);
}

void TabStripTest::keepsTabBarTabsNatural()
{
    const vorel::TabBar bar;
    QVERIFY(!bar.expanding());
    QCOMPARE(bar.elideMode(), Qt::ElideRight);
    const vorel::TabWidget widget;
    QVERIFY(qobject_cast<vorel::TabBar *>(widget.tabBar()));
}

HALVEX_TEST_MAIN(TabStripTest)
#include "TabStripTest.moc"
