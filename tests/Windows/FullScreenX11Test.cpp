#include "Support/System.h"
#include "Support/TestMain.h"

#include <vorel/Windows/FullScreenWidget.h>

#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

/// The full-screen panel on a real window system: keys come from the X server, focus from the window manager.
class FullScreenX11Test : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void leavesFullScreenWithEscape();
    void windowManagerCloseGivesTheWindowBack();

private:
    void enterFullScreen();
    static void pressKeys(const char *szKeys);

    std::unique_ptr<QWidget> m_pWindow;
    vorel::FullScreenWidget *m_pPanel = nullptr;
};

void FullScreenX11Test::init()
{
    m_pWindow = std::make_unique<QWidget>();
    m_pWindow->setWindowTitle("Live view");
    m_pWindow->setGeometry(100, 100, 500, 400);
    auto *pLayout = new QVBoxLayout(m_pWindow.get());
    m_pPanel = new vorel::FullScreenWidget(m_pWindow.get());
    // A focusable child: Escape reaches it first and must travel up to the panel.
    new QPushButton("Snapshot", m_pPanel);
    pLayout->addWidget(m_pPanel);
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowActive(m_pWindow.get()));
}

void FullScreenX11Test::cleanup()
{
    m_pWindow.reset();
}

void FullScreenX11Test::enterFullScreen()
{
    m_pPanel->EnterFullScreen();
    QVERIFY(m_pPanel->IsFullScreen());
    QVERIFY(QTest::qWaitForWindowActive(m_pPanel));
    QTRY_COMPARE(m_pPanel->frameGeometry(), QGuiApplication::primaryScreen()->geometry());
    QTRY_VERIFY(!m_pWindow->isVisible());
}

void FullScreenX11Test::pressKeys(const char *szKeys)
{
    QCOMPARE(support::runTool("xdotool", {"key", "--clearmodifiers", szKeys}).iExitCode, 0);
}

void FullScreenX11Test::leavesFullScreenWithEscape()
{
    enterFullScreen();

    pressKeys("shift+Escape");
    pressKeys("Escape");
    QTRY_VERIFY(!m_pPanel->IsFullScreen());
    QVERIFY(!m_pPanel->isWindow());
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));
    QTRY_VERIFY(m_pPanel->isVisible());
    QTRY_COMPARE(m_pPanel->mapTo(m_pWindow.get(), QPoint(0, 0)), m_pWindow->layout()->contentsRect().topLeft());
}

void FullScreenX11Test::windowManagerCloseGivesTheWindowBack()
{
    enterFullScreen();

    // The window manager takes Alt+F4 and asks the full-screen panel to close.
    pressKeys("alt+F4");
    QTRY_VERIFY(!m_pPanel->IsFullScreen());
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));
    QVERIFY(m_pPanel->isHidden());
}

HALVEX_TEST_MAIN(FullScreenX11Test)
#include "FullScreenX11Test.moc"
