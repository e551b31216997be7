/*
 * Clicks, double-clicks and types into a real vorel::WindowTitle and checks the signals it emits
 * and what becomes of the window it sits in. A TitledWindow supplies window, title and log; the
 * log's take() returns the recorded names and empties it, so tests call it once to drop the noise
 * of setting up and again to compare. A click on the maximise button takes effect from the event
 * loop, so those tests wait or flush posted events, while direct calls and double clicks are
 * compared at once.
 */
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Layout/HBoxLayout.h>
#include <vorel/Windows/WindowTitle.h>

#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

using vorel::WindowTitle;

namespace {

const QRect g_normal(100, 100, 500, 300);

/// A frameless window with the bar across its top, and a log of what the bar emits.
struct TitledWindow
{
    TitledWindow()
    {
        // Flags are set before show(), since setWindowFlags() hides a widget that is already
        // visible.
        pWindow->setWindowFlags(Qt::FramelessWindowHint);
        pWindow->setGeometry(g_normal);
        pTitle->setGeometry(0, 0, 500, 35);
        pWindow->show();
        pWindow->activateWindow();
    }
    // pWindow owns the title as its child. If the window has already deleted itself, the QPointer
    // is null and the delete does nothing.
    ~TitledWindow() { delete pWindow; }

    QToolButton *button(WindowTitle::WindowTitleButton eButton) const { return pTitle->windowTitleButton(eButton); }
    // The button's object name serves as the state: m_btnMaximize while the window is restored,
    // m_btnResore while it is maximised.
    QString maximiseName() const { return button(WindowTitle::BtnMaximize)->objectName(); }

    // Members initialise in this order, and each needs the one before: the title takes the window
    // as parent, the log takes the title.
    QPointer<QWidget> pWindow = new QWidget;
    WindowTitle *pTitle = new WindowTitle(pWindow);
    // SignalWndSizeStatusChanged is left out, because resizing emits it as well and it would get
    // into the expected strings.
    support::SignalLog log{
        pTitle, {"signalCloseApp", "signalSystemMenu", "signalMinBtnClicked", "signalMaxBtnClicked", "SignalClicked"}};
};

QRect workArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

class MainWindowTitleTest : public QObject
{
    Q_OBJECT

private slots:
    void maximisesAndRestoresFromTheEventLoop();
    void behavioursLeaveOnlyTheSignal_data();
    void behavioursLeaveOnlyTheSignal();
    void altF4ClosesThroughTheButton();
    void aMaximisedWindowIsNotDragged();
    void onlyLeftDoubleClicksToggle();
    void keepsCustomButtonsOnce();
    void needsAWindowToActOn();
    void survivesClosingAWindowThatDeletesItself();
};

void MainWindowTitleTest::maximisesAndRestoresFromTheEventLoop()
{
    TitledWindow titled;
    QString strNameAtSignal;
    // Captures the name while the signal is being emitted, to show that the button has already
    // switched when listeners hear of it.
    connect(titled.pTitle, &WindowTitle::signalMaxBtnClicked, [&] { strNameAtSignal = titled.maximiseName(); });

    QTest::mouseClick(titled.button(WindowTitle::BtnMaximize), Qt::LeftButton);
    QCOMPARE(titled.maximiseName(), "m_btnMaximize"); // not yet: the change waits for the event loop
    QTRY_COMPARE(titled.maximiseName(), "m_btnResore");
    QCOMPARE(strNameAtSignal, "m_btnResore");
    QCOMPARE(titled.pWindow->geometry(), workArea());

    QTest::mouseClick(titled.button(WindowTitle::BtnMaximize), Qt::LeftButton);
    QTRY_COMPARE(titled.maximiseName(), "m_btnMaximize");
    QCOMPARE(strNameAtSignal, "m_btnMaximize");
    QCOMPARE(titled.pWindow->geometry(), g_normal);
    QCOMPARE(titled.log.take(), "signalMaxBtnClicked signalMaxBtnClicked");
}

// With the behaviour off, a button still emits its signal but leaves the window as it was. The
// button travels as an int and is cast back in the test.
void MainWindowTitleTest::behavioursLeaveOnlyTheSignal_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("behaviour");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("state"); // of the window afterwards

    QTest::newRow("minimise") << int(WindowTitle::BtnMinimize) << true << "signalMinBtnClicked"
                              << "minimised";
    QTest::newRow("minimise off") << int(WindowTitle::BtnMinimize) << false << "signalMinBtnClicked"
                                  << "normal";
    QTest::newRow("maximise") << int(WindowTitle::BtnMaximize) << true << "signalMaxBtnClicked"
                              << "maximised";
    QTest::newRow("maximise off") << int(WindowTitle::BtnMaximize) << false << "signalMaxBtnClicked"
                                  << "normal";
    QTest::newRow("close") << int(WindowTitle::BtnClose) << true << "signalCloseApp"
                           << "closed";
    QTest::newRow("close off") << int(WindowTitle::BtnClose) << false << "signalCloseApp"
                               << "normal";
    QTest::newRow("system menu") << int(WindowTitle::BtnSystemMenu) << true << "signalSystemMenu"
                                 << "normal";
}

void MainWindowTitleTest::behavioursLeaveOnlyTheSignal()
{
    QFETCH(int, button);
    QFETCH(bool, behaviour);
    QFETCH(QString, signal);
    QFETCH(QString, state);

    TitledWindow titled;
    titled.pTitle->setMinBtnBehavior(behaviour);
    titled.pTitle->setMaxBtnBehavior(behaviour);
    titled.pTitle->setCloseBtnBehavior(behaviour);
    // property() gives an invalid variant, false as a bool, for an unknown name, so it is the rows
    // with true that show the property exists.
    QCOMPARE(titled.pTitle->property("closeBtnBehavior").toBool(), behaviour);
    QCOMPARE(titled.pTitle->maxBtnBehavior(), behaviour);
    titled.log.take();

    QTest::mouseClick(titled.button(WindowTitle::WindowTitleButton(button)), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(); // the maximise button acts from the event loop
    QCOMPARE(titled.log.take(), signal);
    // The order matters: a closed or minimised window can still report g_normal as its geometry,
    // so both are ruled out first. Other geometries count as maximised.
    const QString strState = !titled.pWindow->isVisible()             ? "closed"
                             : titled.pWindow->isMinimized()          ? "minimised"
                             : titled.pWindow->geometry() == g_normal ? "normal"
                                                                      : "maximised";
    QCOMPARE(strState, state);
}

void MainWindowTitleTest::altF4ClosesThroughTheButton()
{
    // Window managers usually keep Alt+F4; a key that reaches the application clicks the close button.
    TitledWindow titled;
    QVERIFY(QTest::qWaitForWindowActive(titled.pWindow));
    QSignalSpy closes(titled.pTitle, &WindowTitle::signalCloseApp);
    titled.pTitle->setCloseBtnBehavior(false);
    // The key goes to the window, not to the title, and still has to end as a close click. With
    // the behaviour off, only the signal may follow.
    QTest::keyClick(titled.pWindow, Qt::Key_F4, Qt::AltModifier);
    QTRY_COMPARE(closes.count(), 1);
    QVERIFY(titled.pWindow->isVisible());

    titled.pTitle->setCloseBtnBehavior(true);
    QTest::keyClick(titled.pWindow, Qt::Key_F4, Qt::AltModifier);
    QTRY_COMPARE(closes.count(), 2);
    QVERIFY(!titled.pWindow->isVisible());
}

void MainWindowTitleTest::aMaximisedWindowIsNotDragged()
{
    TitledWindow titled;
    titled.pTitle->maxOrRestoreWindow();
    titled.log.take();
    QTest::mousePress(titled.pTitle, Qt::LeftButton, {}, {200, 15});
    QTest::mouseMove(titled.pTitle, {260, 40});
    QTest::mouseRelease(titled.pTitle, Qt::LeftButton, {}, {260, 40});
    QCOMPARE(titled.log.take(), "");
    QCOMPARE(titled.pWindow->geometry(), workArea());

    // Back in the restored state the same press does emit, so the silence above came from the
    // maximised state and not from the chosen point. The log is read before the release: the press
    // alone emits.
    titled.pTitle->maxOrRestoreWindow();
    titled.log.take();
    QTest::mousePress(titled.pTitle, Qt::LeftButton, {}, {200, 15});
    QCOMPARE(titled.log.take(), "SignalClicked");
    QTest::mouseRelease(titled.pTitle, Qt::LeftButton, {}, {200, 15});
}

void MainWindowTitleTest::onlyLeftDoubleClicksToggle()
{
    TitledWindow titled;
    QTest::mouseDClick(titled.pTitle, Qt::RightButton, {}, {200, 15});
    QCOMPARE(titled.pWindow->geometry(), g_normal);

    support::SignalLog log(titled.pTitle, {"signalMaxBtnClicked", "SignalWndSizeStatusChanged"});
    QTest::mouseDClick(titled.pTitle, Qt::LeftButton, {}, {200, 15});
    QCOMPARE(titled.pWindow->geometry(), workArea());
    QCOMPARE(titled.maximiseName(), "m_btnResore");
    // The title's own resize reports too, before the double click does.
    QVERIFY(log.take().endsWith("signalMaxBtnClicked SignalWndSizeStatusChanged"));
}

void MainWindowTitleTest::keepsCustomButtonsOnce()
{
    TitledWindow titled;
    WindowTitle *pTitle = titled.pTitle;
    auto *pRecord = new QPushButton("Record");
    QPointer<QPushButton> pSnapshot = new QPushButton("Snapshot");
    QPointer<QPushButton> pAlarm = new QPushButton("Alarm");
    pTitle->addCustomButton(pRecord);
    pTitle->addCustomButton(pRecord);
    pTitle->addCustomButton(nullptr);
    pTitle->addCustomButton(pSnapshot);
    pTitle->addCustomButton(pAlarm);
    // The second pRecord and the null were ignored, and the order is that of adding.
    QCOMPARE(pTitle->customButtons(), (QList<QAbstractButton *>{pRecord, pSnapshot, pAlarm}));
    QCOMPARE(pTitle->customLayout()->count(), 3);
    // A button added to a title that is already on screen may become visible only from the event
    // loop, hence the wait.
    QTRY_VERIFY(pRecord->isVisible());

    delete pRecord; // by the host
    // The title has to notice the destruction itself and drop the entry, or its list would hold a
    // dangling pointer.
    QCOMPARE(pTitle->customButtons(), (QList<QAbstractButton *>{pSnapshot, pAlarm}));
    pTitle->removeCustomButton(pSnapshot);
    // Already null without the event loop having run: the removal deletes at once.
    QVERIFY(!pSnapshot);
    QCOMPARE(pTitle->customButtons(), QList<QAbstractButton *>{pAlarm});

    QPointer<QPushButton> pStranger = new QPushButton("Not added");
    pTitle->removeCustomButton(pStranger);
    QVERIFY(!pStranger); // deleted all the same
    pTitle->removeCustomButton(nullptr);

    pTitle->clearCustomButtons();
    QVERIFY(!pAlarm);
    QCOMPARE(pTitle->customButtons(), QList<QAbstractButton *>());
    QCOMPARE(pTitle->customLayout()->count(), 0);
    QCOMPARE(pTitle->windowTitleButton(WindowTitle::WindowTitleButton(5)), nullptr);
}

void MainWindowTitleTest::needsAWindowToActOn()
{
    WindowTitle lone(nullptr);
    support::SignalLog log(&lone, {"signalCloseApp", "signalMinBtnClicked", "signalMaxBtnClicked"});
    // The lone title is its own top-level window, so setAppTitle() must not write there: its label
    // changes, its windowTitle() stays.
    lone.setWindowTitle("kept");
    lone.setAppTitle("Halvex client");
    QCOMPARE(lone.findChild<QWidget *>("m_labelTitle")->property("text").toString(), "Halvex client");
    QCOMPARE(lone.windowTitle(), "kept");

    lone.show();
    lone.closeWindow();
    lone.minimizeWindow();
    lone.maxOrRestoreWindow();
    QCOMPARE(log.take(), "");
    QVERIFY(lone.isVisible());

    TitledWindow titled;
    titled.pTitle->setAppTitle("Halvex client");
    QCOMPARE(titled.pWindow->windowTitle(), "Halvex client");
}

void MainWindowTitleTest::survivesClosingAWindowThatDeletesItself()
{
    TitledWindow titled;
    titled.pWindow->setAttribute(Qt::WA_DeleteOnClose);
    QTest::mouseClick(titled.button(WindowTitle::BtnClose), Qt::LeftButton);
    // WA_DeleteOnClose deletes through the event loop, hence the wait. From then on pTitle dangles
    // and may not be used.
    QTRY_VERIFY(!titled.pWindow);
}

HALVEX_TEST_MAIN(MainWindowTitleTest)
#include "MainWindowTitleTest.moc"
