#include "Support/Input.h"
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Windows/BaseTitle.h>
#include <vorel/Windows/WidgetMaximizeManager.h>

#include <QPointer>
#include <QScreen>
#include <QToolButton>

namespace {

const QPoint g_ptWindow(100, 100);

vorel::WidgetMaximizeManager &manager()
{
    return vorel::UiSingleton<vorel::WidgetMaximizeManager>::Instance();
}

/// A window with a title bar across its top.
struct TitledWindow
{
    TitledWindow()
    {
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.setGeometry(QRect(g_ptWindow, QSize(300, 200)));
        pTitle->setGeometry(0, 0, 300, 32);
        window.show();
    }

    QWidget window;
    vorel::FancyTitle *pTitle = new vorel::FancyTitle(&window);
};

} // namespace

class TitleBarTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void dragsItsWindow_data();
    void dragsItsWindow();
    void keepsTheWindowOnTheWorkArea();
    void leavesAFullScreenWindowInPlace();
    void togglesOnDoubleClickOnlyWhenAsked();
    void doubleClickFollowsTheMode();
    void ignoresEverythingButPressesOutsideAWindow();
    void dragSurvivesASlotThatDeletes_data();
    void dragSurvivesASlotThatDeletes();

    void buttonsShowOnlyInAShownWindow();
    void settersSignalEveryTime();
    void buttonsOnlySignal();
};

void TitleBarTest::cleanup()
{
    manager().SetWidgetMaximizeMode(vorel::WidgetMaximized);
}

void TitleBarTest::dragsItsWindow_data()
{
    QTest::addColumn<int>("iButton");
    QTest::addColumn<bool>("moveEnabled");
    QTest::addColumn<QPoint>("expected");
    QTest::addColumn<QString>("expectedLog");

    QTest::newRow("left drag") << int(Qt::LeftButton) << true << QPoint(130, 90)
                               << "SignalClicked SingalMovePoint(130:90)";
    QTest::newRow("right button") << int(Qt::RightButton) << true << g_ptWindow << "SignalClicked";
    QTest::newRow("moving off") << int(Qt::LeftButton) << false << g_ptWindow << "SignalClicked";
}

void TitleBarTest::dragsItsWindow()
{
    QFETCH(int, iButton);
    const auto button = Qt::MouseButton(iButton);
    QFETCH(bool, moveEnabled);
    QFETCH(QPoint, expected);
    QFETCH(QString, expectedLog);

    TitledWindow titled;
    titled.pTitle->SetOpenWidgetMoveEnable(moveEnabled);
    support::SignalLog log(titled.pTitle);

    QTest::mousePress(titled.pTitle, button, {}, QPoint(50, 10));
    support::moveMouse(titled.pTitle, QPoint(80, 0), button);
    QTest::mouseRelease(titled.pTitle, button, {}, QPoint(80, 0));
    QCOMPARE(titled.window.pos(), expected);
    QCOMPARE(log.take(), expectedLog);

    // Released: moving the mouse no longer drags.
    support::moveMouse(titled.pTitle, QPoint(10, 10));
    QCOMPARE(titled.window.pos(), expected);
}

void TitleBarTest::keepsTheWindowOnTheWorkArea()
{
    TitledWindow titled;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::mousePress(titled.pTitle, Qt::LeftButton, {}, QPoint(50, 10));
    support::moveMouse(titled.pTitle, QPoint(5000, 5000), Qt::LeftButton);
    QCOMPARE(titled.window.pos(), available.bottomRight() - QPoint(50, 10));
}

void TitleBarTest::leavesAFullScreenWindowInPlace()
{
    TitledWindow titled;
    titled.pTitle->ShowFullScreen(&titled.window);
    const QPoint before = titled.window.pos();
    support::dragMouse(titled.pTitle, QPoint(50, 10), QPoint(80, 40));
    QCOMPARE(titled.window.pos(), before);
}

void TitleBarTest::togglesOnDoubleClickOnlyWhenAsked()
{
    TitledWindow titled;
    support::SignalLog log(titled.pTitle, {"SignalWndSizeStatusChanged"});
    support::doubleClick(titled.pTitle, QPoint(50, 10));
    QVERIFY(!titled.pTitle->IsMaximized(&titled.window));
    QCOMPARE(log.take(), "");

    titled.pTitle->SetOpenDoubleClickEnable(true);
    support::doubleClick(titled.pTitle, QPoint(50, 10));
    QVERIFY(titled.pTitle->IsMaximized(&titled.window));
    QCOMPARE(titled.window.geometry(), QGuiApplication::primaryScreen()->availableGeometry());
    QCOMPARE(log.take(), "SignalWndSizeStatusChanged");

    support::doubleClick(titled.pTitle, QPoint(50, 10));
    QVERIFY(!titled.pTitle->IsMaximized(&titled.window));
    QCOMPARE(titled.window.geometry(), QRect(g_ptWindow, QSize(300, 200)));
    QCOMPARE(log.take(), "SignalWndSizeStatusChanged");
}

void TitleBarTest::doubleClickFollowsTheMode()
{
    TitledWindow titled;
    titled.pTitle->SetOpenDoubleClickEnable(true);
    manager().SetWidgetMaximizeMode(vorel::WidgetFullScreen);
    titled.pTitle->OnImitateDoubleClick();
    QVERIFY(titled.pTitle->IsFullScreen(&titled.window));
    QCOMPARE(titled.window.geometry(), QGuiApplication::primaryScreen()->geometry());

    // An enlarged window is restored whatever the mode.
    titled.pTitle->OnImitateDoubleClick();
    manager().SetWidgetMaximizeMode(vorel::WidgetMaximized);
    titled.pTitle->ShowMaximized(&titled.window);
    manager().SetWidgetMaximizeMode(vorel::WidgetFullScreen);
    titled.pTitle->OnImitateDoubleClick();
    QCOMPARE(titled.window.geometry(), QRect(g_ptWindow, QSize(300, 200)));

    // Double clicks on, a drag restores a maximised window and goes on with it.
    titled.pTitle->ShowMaximized(&titled.window);
    support::dragMouse(titled.pTitle, QPoint(50, 10), QPoint(60, 20));
    QVERIFY(!titled.pTitle->IsMaximized(&titled.window));
    QCOMPARE(titled.window.size(), QSize(300, 200));
}

void TitleBarTest::ignoresEverythingButPressesOutsideAWindow()
{
    vorel::FancyTitle title;
    title.SetOpenDoubleClickEnable(true);
    title.setGeometry(100, 100, 200, 30);
    title.show();
    const QPoint before = title.pos();
    support::SignalLog log(&title);
    support::dragMouse(&title, QPoint(5, 5), QPoint(50, 5));
    support::doubleClick(&title, QPoint(5, 5));
    QCOMPARE(title.pos(), before);
    QVERIFY(!title.IsMaximized(&title));
    QVERIFY(log.take().startsWith("SignalClicked SignalClicked"));
    QVERIFY(!log.take().contains("SignalWndSizeStatusChanged"));
}

void TitleBarTest::dragSurvivesASlotThatDeletes_data()
{
    QTest::addColumn<bool>("deleteWindow");
    QTest::newRow("the title") << false;
    QTest::newRow("its window") << true;
}

// The title sits outside any layout, so restoring the window does not resize it: the restore's own signal is the
// only one.
void TitleBarTest::dragSurvivesASlotThatDeletes()
{
    QFETCH(bool, deleteWindow);

    auto *pWindow = new QWidget;
    pWindow->setWindowFlags(Qt::FramelessWindowHint);
    pWindow->setGeometry(QRect(g_ptWindow, QSize(300, 200)));
    auto *pTitle = new vorel::FancyTitle(pWindow);
    pTitle->setGeometry(0, 0, 300, 32);
    pWindow->show();
    const QPointer<QWidget> pWindowLeft(pWindow);
    pTitle->SetOpenDoubleClickEnable(true);
    pTitle->ShowMaximized(pWindow);
    QPointer<QWidget> pDoomed = deleteWindow ? pWindow : static_cast<QWidget *>(pTitle);
    support::SignalLog log(pTitle, {"SingalMovePoint"});
    connect(pTitle, &vorel::FancyTitle::SignalWndSizeStatusChanged, [&pDoomed] { delete pDoomed; });

    QTest::mousePress(pTitle, Qt::LeftButton, {}, QPoint(50, 10));
    support::moveMouse(pTitle, QPoint(60, 20), Qt::LeftButton);
    QVERIFY(!pDoomed);
    QCOMPARE(log.take(), "");
    // Without its title the restored window stays where it was restored to.
    if (pWindowLeft)
        QCOMPARE(pWindowLeft->geometry(), QRect(g_ptWindow, QSize(300, 200)));
    delete pWindowLeft;
}

void TitleBarTest::buttonsShowOnlyInAShownWindow()
{
    QWidget window;
    auto *pTitle = new vorel::BaseTitle(true, false, true, true, true, &window);
    QVERIFY(!pTitle->appButtonShow());
    window.show();
    QVERIFY(pTitle->appButtonShow());
    QVERIFY(!pTitle->optionButtonShow());
    QVERIFY(!pTitle->findChild<QToolButton *>("btnOption")->isEnabled());

    // Shown again, a button is enabled again.
    pTitle->setOptionButtonShow(true);
    QVERIFY(pTitle->optionButtonShow());
    QCOMPARE(pTitle->objectName(), "BaseTitle");
    QCOMPARE(pTitle->height(), 32);
}

void TitleBarTest::settersSignalEveryTime()
{
    vorel::BaseTitle title(nullptr);
    support::SignalLog log(&title,
                           {"signalMinButtonShowChanged", "signalCloseButtonShowChanged", "signalTitleChanged"});
    title.setMinButtonShow(true);
    title.setMinButtonShow(true);
    title.setCloseButtonShow(false);
    title.setProperty("title", "Main gate");
    title.setTitle("Main gate");
    QCOMPARE(log.take(), "signalMinButtonShowChanged(true) signalMinButtonShowChanged(true) "
                         "signalCloseButtonShowChanged(false) signalTitleChanged(Main gate) "
                         "signalTitleChanged(Main gate)");
    QCOMPARE(title.title(), "Main gate");
}

void TitleBarTest::buttonsOnlySignal()
{
    QWidget window;
    auto *pTitle = new vorel::BaseTitle(&window);
    auto *pCustom = new QToolButton;
    pTitle->addCustomButton(pCustom);
    pTitle->addCustomButton(nullptr);
    window.show();
    QCOMPARE(pCustom->parent(), pTitle);

    support::SignalLog log(pTitle);
    for (const char *szButton : {"btnApp", "btnOption", "btnMin", "btnMax", "btnClose"})
        QTest::mouseClick(pTitle->findChild<QToolButton *>(szButton), Qt::LeftButton);
    QCOMPARE(log.take(), "signalAppButtonClicked signalOptionButtonClicked signalMinButtonClicked "
                         "signalMaxButtonClicked signalCloseButtonClicked");
    QVERIFY(window.isVisible());
}

HALVEX_TEST_MAIN(TitleBarTest)
#include "TitleBarTest.moc"
