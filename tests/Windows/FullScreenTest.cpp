/*
 * Sends a panel from its place in a window to full screen and back through calls, a slot, the
 * Escape key, closing and deletion. While the panel covers the screen its window is hidden, and
 * each way out has to bring that window back. The fixture supplies a shown window with the panel
 * in its layout, and the tests follow the panel's change signal. That signal also comes when the
 * requested state is already in force.
 */
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Windows/FullScreenWidget.h>

#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Separates the window type from the hints, which are tested one by one.
constexpr Qt::WindowFlags kTypeMask = Qt::WindowType_Mask;

/// A shown window whose layout holds the panel, directly or inside a further frame.
struct Host
{
    explicit Host(bool bNested = false)
    {
        window.resize(400, 300);
        auto *pLayout = new QVBoxLayout(&window);
        QWidget *pParent = &window;
        if (bNested) {
            pParent = new QWidget;
            pLayout->addWidget(pParent);
            // From here on both pointers refer to the inner frame, so the panel's parent and its
            // top-level window are two different widgets.
            pLayout = new QVBoxLayout(pParent);
        }
        pPanel = new vorel::FullScreenWidget(pParent);
        pLayout->addWidget(pPanel);
        window.show();
    }

    QWidget window;
    // Does not own the panel. It turns null when a test deletes the panel, which the deletion
    // tests rely on.
    QPointer<vorel::FullScreenWidget> pPanel;
};

} // namespace

class FullScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void coversTheScreenAndComesBack_data();
    void coversTheScreenAndComesBack();
    void leavesOnPlainEscapeOnly_data();
    void leavesOnPlainEscapeOnly();
    void togglesWithTheSlot();
    void withoutParentOnlyBecomesAWindow();
    void closingGivesTheWindowBack();
    void destructionGivesTheWindowBack();
    void survivesDeletionFromItsSignal();
};

void FullScreenTest::coversTheScreenAndComesBack_data()
{
    QTest::addColumn<bool>("nested");
    QTest::newRow("child of the window") << false;
    QTest::newRow("inside a frame") << true;
}

void FullScreenTest::coversTheScreenAndComesBack()
{
    QFETCH(bool, nested);
    Host host(nested);
    vorel::FullScreenWidget &panel = *host.pPanel;
    // Read after the window was shown and laid out; relative to the parent, so it can be compared
    // once the panel is back.
    const QRect place = panel.geometry();
    support::SignalLog log(&panel);

    panel.EnterFullScreen();
    QCOMPARE(log.take(), "SignalScreenChanged");
    QVERIFY(panel.IsFullScreen());
    QVERIFY(panel.isWindow());
    QCOMPARE(int(panel.windowFlags() & kTypeMask), 0x13);
    QVERIFY(panel.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(panel.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(panel.geometry(), QGuiApplication::primaryScreen()->geometry());
    QVERIFY(panel.isVisible());
    QVERIFY(!host.window.isVisible());

    const Qt::WindowFlags fullScreenFlags = panel.windowFlags();
    // A second entry must leave the flags as they are. Were the full-screen state stored as the
    // one to return to, the checks after the exit would fail.
    panel.EnterFullScreen();
    QCOMPARE(log.take(), "SignalScreenChanged");
    QCOMPARE(panel.windowFlags(), fullScreenFlags);

    panel.ExitFullScreen();
    QCOMPARE(log.take(), "SignalScreenChanged");
    QVERIFY(!panel.IsFullScreen());
    QVERIFY(!panel.isWindow());
    QVERIFY(!(panel.windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(host.window.isVisible());
    QVERIFY(panel.isVisible());
    // Polls, because the layout puts the panel back in its place on a later turn of the event
    // loop.
    QTRY_COMPARE(panel.geometry(), place);

    // Leaving twice still emits the signal, and the window stays visible.
    panel.ExitFullScreen();
    QCOMPARE(log.take(), "SignalScreenChanged");
    QVERIFY(host.window.isVisible());
}

void FullScreenTest::leavesOnPlainEscapeOnly_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("leaves");
    QTest::newRow("Escape") << Qt::KeyboardModifiers() << true;
    QTest::newRow("Shift+Escape") << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
    QTest::newRow("Ctrl+Escape") << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
}

void FullScreenTest::leavesOnPlainEscapeOnly()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, leaves);
    Host host;
    host.pPanel->EnterFullScreen();

    QTest::keyClick(host.pPanel, Qt::Key_Escape, modifiers);
    QCOMPARE(host.pPanel->IsFullScreen(), !leaves);
    // Panel and window swap: exactly one of "full screen" and "window visible" holds in each row.
    QCOMPARE(host.window.isVisible(), leaves);
}

void FullScreenTest::togglesWithTheSlot()
{
    Host host;
    // Calling by name works if the method is known to the meta-object system, which the direct
    // call below would not prove.
    QVERIFY(QMetaObject::invokeMethod(host.pPanel, "OnChangeScreen"));
    QVERIFY(host.pPanel->IsFullScreen());
    host.pPanel->OnChangeScreen();
    QVERIFY(!host.pPanel->IsFullScreen());
    host.pPanel->SetFullScreen(true);
    QVERIFY(host.pPanel->IsFullScreen());
    host.pPanel->SetFullScreen(false);
    QVERIFY(!host.pPanel->IsFullScreen());
}

void FullScreenTest::withoutParentOnlyBecomesAWindow()
{
    vorel::FullScreenWidget panel;
    panel.resize(120, 80);
    support::SignalLog log(&panel);

    // Without a parent there is no window to hide or return to, so IsFullScreen() stays false.
    // Repeating the call shows that flags and size settle after the first entry.
    for (int i = 0; i < 3; ++i) {
        panel.EnterFullScreen();
        QCOMPARE(log.take(), "SignalScreenChanged");
        QCOMPARE(int(panel.windowFlags() & kTypeMask), 0x13);
        QVERIFY(panel.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(panel.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!panel.IsFullScreen());
        QVERIFY(panel.isVisible());
        QCOMPARE(panel.size(), QSize(120, 80));
    }
    const Qt::WindowFlags flags = panel.windowFlags();
    panel.ExitFullScreen();
    QCOMPARE(log.take(), "SignalScreenChanged");
    QCOMPARE(panel.windowFlags(), flags);
}

void FullScreenTest::closingGivesTheWindowBack()
{
    Host host;
    host.pPanel->EnterFullScreen();
    QVERIFY(host.pPanel->close());
    QVERIFY(host.window.isVisible());
    QVERIFY(!host.pPanel->IsFullScreen());
    QVERIFY(!host.pPanel->isWindow());
    // Closing puts the panel back under its parent but leaves it hidden, whereas ExitFullScreen()
    // shows it again.
    QVERIFY(host.pPanel->isHidden());
}

void FullScreenTest::destructionGivesTheWindowBack()
{
    Host host;
    host.pPanel->EnterFullScreen();
    delete host.pPanel;
    // Polls, since the window may come back through the event loop after the panel is gone.
    QTRY_VERIFY(host.window.isVisible());

    // The window itself goes while the panel covers the screen.
    auto *pHost = new Host(true);
    pHost->pPanel->EnterFullScreen();
    delete pHost;
    // Runs whatever the destruction left queued; none of it may touch the deleted window.
    QCoreApplication::processEvents();
}

void FullScreenTest::survivesDeletionFromItsSignal()
{
    Host host;
    host.pPanel->EnterFullScreen();
    // Connected after entering, because entering emits the same signal and would delete the panel
    // too early.
    connect(host.pPanel, &vorel::FullScreenWidget::SignalScreenChanged, [&] { delete host.pPanel; });
    QTest::keyClick(host.pPanel, Qt::Key_Escape);
    // A null pointer proves that the slot ran. The panel was deleted inside its own key handling,
    // yet the window still has to return.
    QVERIFY(!host.pPanel);
    QVERIFY(host.window.isVisible());

    Host closing;
    closing.pPanel->EnterFullScreen();
    connect(closing.pPanel, &vorel::FullScreenWidget::SignalScreenChanged, [&] { delete closing.pPanel; });
    // The same deletion, this time from within the handling of close().
    closing.pPanel->close();
    QVERIFY(!closing.pPanel);
    QVERIFY(closing.window.isVisible());
}

HALVEX_TEST_MAIN(FullScreenTest)
#include "FullScreenTest.moc"
