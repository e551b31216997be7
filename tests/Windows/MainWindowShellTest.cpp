/*
 * Exercises the frameless main windows: the cover that blocks them, the guards that switch it,
 * widgets placed beside the form and the about panel behind the system menu button. Several parts
 * are looked up by object name, so those names belong to what the tests hold fixed. The later
 * tests deal with ownership: an about panel is set once, must be removed before another is
 * accepted, and may disappear together with its menu or window.
 */
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Windows/DialogAbout.h>
#include <vorel/Windows/PlaneMenu.h>
#include <vorel/Windows/ScrollArea.h>
#include <vorel/Windows/ToolMainWindow.h>
#include <vorel/Windows/WindowTitle.h>

#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>

using vorel::MainWindow;
using vorel::ToolMainWindow;

namespace {

// Returns null if no child has this name, and the callers use the result unchecked.
QWidget *cover(QWidget *pWindow)
{
    return pWindow->findChild<QWidget *>("MainWindow__CoverWidget");
}

} // namespace

class MainWindowShellTest : public QObject
{
    Q_OBJECT

private slots:
    void coverFollowsTheWindow();
    void coverGuardsHaveNoCount();
    void isAFramelessToolWindow();
    void putsSpecialWidgetsBesideTheForm_data();
    void putsSpecialWidgetsBesideTheForm();
    void dropsTheAboutPanelFromTheSystemMenu();
    void aboutPanelIsSetOnce();
    void outlivesWhatOthersDelete();
};

void MainWindowShellTest::coverFollowsTheWindow()
{
    MainWindow window;
    window.resize(640, 480);
    window.show();
    QVERIFY(!cover(&window)->isVisible());
    QCOMPARE(cover(&window)->size(), QSize(640, 480)); // hidden, it still follows

    window.enableCover();
    QVERIFY(window.covered());
    window.resize(800, 500);
    QCOMPARE(cover(&window)->geometry(), QRect(0, 0, 800, 500));
    QVERIFY(cover(&window)->isVisible());

    window.setCover(false);
    QVERIFY(!window.covered());
    QVERIFY(!cover(&window)->isVisible());
    // A plain MainWindow does not show the status bar after uncovering, while ToolMainWindow below
    // shows it as its grip.
    QVERIFY(!window.findChild<QStatusBar *>("ToolMainWindow__Statusbar")->isVisible());
}

// A guard covers the window on construction and uncovers it on destruction, without counting how
// many guards are active.
void MainWindowShellTest::coverGuardsHaveNoCount()
{
    MainWindow window;
    window.show();
    {
        MainWindow::AutoCoverIt outer(&window, true);
        {
            MainWindow::AutoCoverIt inner(&window, false);
            QVERIFY(window.covered());
        }
        QVERIFY(!window.covered()); // the inner guard uncovered it for both
    }
    // A guard without a window has to do nothing, both here and when it ends.
    MainWindow::AutoCoverIt nothing(nullptr, true);

    auto *pGone = new MainWindow;
    MainWindow::AutoCoverIt late(pGone, false);
    // No other guard is active here, so passing false as the second argument still covers the
    // window.
    QVERIFY(pGone->covered());
    // The guard's destructor runs at the end of the function and must notice that its window no
    // longer exists.
    delete pGone; // before the guard ends
}

void MainWindowShellTest::isAFramelessToolWindow()
{
    // Asks for staying on top, which the window does not adopt.
    ToolMainWindow window(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
    const Qt::WindowFlags flags = window.windowFlags();
    // Every bit of the mask has to be set; further flags may be present.
    QCOMPARE(int(flags & 0xC800), 0xC800);
    QVERIFY(!flags.testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(window.objectName(), "ToolMainWindow");
    QCOMPARE(window.size(), QSize(400, 300));
    QCOMPARE(window.centralWidget()->objectName(), "ToolMainWindow__centralWidget");
    QCOMPARE(window.winTitle()->objectName(), "winTitle");
    QCOMPARE(window.getSetupUiWidget()->objectName(), "ToolMainWindow__scrollAreaWidgetContents");

    window.setAppTitle("Halvex client");
    QCOMPARE(window.windowTitle(), "Halvex client");
    window.show();
    window.resize(500, 420);
    auto *pGrip = window.findChild<QStatusBar *>("ToolMainWindow__Statusbar");
    QVERIFY(pGrip->isVisible());
    // A 16 pixel square, 2 pixels from the right and bottom edges: 500 - 16 - 2 = 482 and 420 - 16
    // - 2 = 402.
    QCOMPARE(pGrip->geometry(), QRect(482, 402, 16, 16));
}

void MainWindowShellTest::putsSpecialWidgetsBesideTheForm_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<int>("side"); // -1 left of the form, 1 right of it, 0 not placed

    QTest::newRow("left") << int(Qt::AlignLeft) << -1;
    QTest::newRow("right") << int(Qt::AlignRight) << 1;
    // The alignment has to be exactly left or right: adding a vertical flag is enough for a
    // refusal.
    QTest::newRow("left and top") << int(Qt::AlignLeft | Qt::AlignTop) << 0;
    QTest::newRow("centre") << int(Qt::AlignHCenter) << 0;
}

void MainWindowShellTest::putsSpecialWidgetsBesideTheForm()
{
    QFETCH(int, align);
    QFETCH(int, side);

    ToolMainWindow window;
    auto *pTree = new QLabel("Sites");
    // Holds the label until it is clear who owns it. A refused label is deleted here, and so is
    // one left over when a check fails early.
    std::unique_ptr<QLabel> pOwnedIfRefused(pTree);
    pTree->setFixedWidth(120);
    window.setSpecialWidget(pTree, Qt::Alignment(align));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    if (side == 0) {
        QCOMPARE(pTree->parentWidget(), nullptr);
        return;
    }
    // The window has accepted the label and owns it from now on.
    pOwnedIfRefused.release();
    auto *pScroll = window.findChild<vorel::ScrollArea *>("ToolMainWindow__scrollArea");
    QVERIFY(pTree->isVisible());
    // The strict comparison also rules out a shared pixel column.
    if (side < 0)
        QVERIFY(pTree->geometry().right() < pScroll->geometry().left());
    else
        QVERIFY(pTree->geometry().left() > pScroll->geometry().right());
}

void MainWindowShellTest::dropsTheAboutPanelFromTheSystemMenu()
{
    ToolMainWindow window;
    window.setGeometry(0, 0, 600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QToolButton *pButton = window.winTitle()->windowTitleButton(vorel::WindowTitle::BtnSystemMenu);
    support::SignalLog log(window.winTitle(), {"signalSystemMenu"});

    QTest::mouseClick(pButton, Qt::LeftButton);
    QCOMPARE(log.take(), "signalSystemMenu");
    // Without an about panel the click is still reported, but no menu opens.
    QVERIFY(!window.aboutMenu()->isVisible());

    auto *pAbout = new vorel::DialogAbout(&window);
    window.setAboutDialog(pAbout);
    QTest::mouseClick(pButton, Qt::LeftButton);
    QTRY_VERIFY(window.aboutMenu()->isVisible());
    const QPoint corner = pButton->mapToGlobal(QPoint(0, 0));
    const int iPanelWidth = pAbout->getContentWidget()->width();
    // Centres the panel under the button, then shifts it 7 pixels left, with the top 6 pixels
    // above the button's lower edge. With a corner at (100, 10), a button of 40 by 30 and a panel
    // 200 wide this gives x = 100 + 20 - 100 - 7 = 13 and y = 10 + 30 - 6 = 34. The widths are
    // halved separately, so odd ones round on their own.
    QCOMPARE(window.aboutMenu()->pos(),
             QPoint(corner.x() + pButton->width() / 2 - iPanelWidth / 2 - 7, corner.y() + pButton->height() - 6));
    window.aboutMenu()->hide();
}

void MainWindowShellTest::aboutPanelIsSetOnce()
{
    ToolMainWindow window;
    QPointer<vorel::DialogAbout> pFirst = new vorel::DialogAbout(&window);
    auto *pSecond = new vorel::DialogAbout(&window);
    window.setAboutDialog(nullptr);
    window.setAboutDialog(pFirst);
    // Ignored, because the first panel is still set; the null before it was ignored too.
    window.setAboutDialog(pSecond);
    QCOMPARE(window.aboutDialog(), pFirst.data());
    QCOMPARE(window.aboutMenu()->actions().size(), 1);

    window.removeAboutDialog();
    QCOMPARE(window.aboutDialog(), nullptr);
    QVERIFY(window.aboutMenu()->isEmpty());
    // Delivers the pending deferred deletion, which processEvents() would not do here. The removed
    // panel is deleted this way rather than at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!pFirst);
    // Removal freed the place, so the panel refused earlier is now accepted.
    window.setAboutDialog(pSecond);
    QCOMPARE(window.aboutDialog(), pSecond);
}

void MainWindowShellTest::outlivesWhatOthersDelete()
{
    auto *pWindow = new ToolMainWindow;
    QPointer<vorel::PlaneMenu> pMenu = pWindow->aboutMenu();
    // Owned by the menu, the panel goes when the menu is cleared.
    QPointer<vorel::DialogAbout> pAbout = new vorel::DialogAbout(pMenu);
    pWindow->setAboutDialog(pAbout);
    pWindow->removeAboutDialog();
    // Already gone without a deferred event, unlike the panel owned by the window in the previous
    // test.
    QVERIFY(!pAbout);

    pWindow->setAboutDialog(new vorel::DialogAbout(pWindow));
    // The window goes with a panel still set; menu and panel go along, and the events sent
    // afterwards must find nothing left to delete.
    delete pWindow;
    QVERIFY(!pMenu);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

HALVEX_TEST_MAIN(MainWindowShellTest)
#include "MainWindowShellTest.moc"
