/*
 * Drives a dialog on an X11 display with pointer input from xdotool, and checks that it moves by
 * its title, resizes by its edges and comes back from both kinds of maximising to its exact start
 * geometry. Before each test init() builds a new dialog and waits until it stands at g_rectStart,
 * which the expected positions and sizes are computed from. Input and window changes travel
 * through the window system, so most results are awaited with retrying checks.
 */
#include "Support/Pointer.h"
#include "Support/TestMain.h"

#include <vorel/Dialogs/BaseDialog.h>
#include <vorel/Windows/BaseTitle.h>

#include <QScreen>
#include <QToolButton>

namespace {

const QRect g_rectStart(200, 150, 400, 300);

using support::clickAt;

/// Presses at `from`, moves in a few steps to `to` and releases, all in global coordinates.
void drag(QPoint from, QPoint to)
{
    QStringList steps = support::moveTo(from) << "mousedown"
                                              << "1";
    // Multiplies before dividing, so the fourth step lands exactly on `to`. For an offset of (150,
    // 80) the steps are about (38, 20), (75, 40), (113, 60) and (150, 80), with a short pause
    // before each.
    for (int i = 1; i <= 4; ++i) {
        steps << "sleep"
              << "0.05" << support::moveTo(from + (to - from) * i / 4);
    }
    steps << "mouseup"
          << "1";
    support::xdotool(steps);
}

QPoint centreOf(QWidget *pWidget)
{
    return pWidget->mapToGlobal(pWidget->rect().center());
}

} // namespace

/// The dialog shell under a real window manager, moved and sized with the real pointer.
class DialogWindowX11Test : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void movesByItsTitle();
    void resizesByItsEdge();
    void maximisesAndRestoresExactly();
    void emulatedMaximiseRestoresExactly();

private:
    std::unique_ptr<vorel::BaseDialog> m_pDialog;
};

void DialogWindowX11Test::init()
{
    // The tests depend on X11 pointer input, so on another platform plugin they fail here instead
    // of later with confusing geometry.
    QCOMPARE(QGuiApplication::platformName(), "xcb");
    m_pDialog = std::make_unique<vorel::BaseDialog>(nullptr);
    m_pDialog->setTitle("Camera settings");
    m_pDialog->setGeometry(g_rectStart);
    m_pDialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pDialog.get()));
    // The window may not be at the requested place as soon as it is exposed. The tests compute
    // their grab points from g_rectStart, so they must not start before it is there.
    QTRY_COMPARE(m_pDialog->geometry(), g_rectStart);
}

void DialogWindowX11Test::cleanup()
{
    m_pDialog.reset();
}

void DialogWindowX11Test::movesByItsTitle()
{
    const QPoint grab = m_pDialog->baseTitle()->mapToGlobal(QPoint(120, 12));
    drag(grab, grab + QPoint(150, 80));
    QTRY_COMPARE(m_pDialog->geometry(), g_rectStart.translated(150, 80));

    // The centre does not move the dialog unless asked.
    const QPoint inside = centreOf(m_pDialog->getSetupUiWidget());
    drag(inside, inside + QPoint(60, 40));
    // Nothing is expected to change, so there is nothing to retry for. Running the event loop lets
    // a move that is already queued take effect before the position is compared.
    QTest::qWait(0);
    QCOMPARE(m_pDialog->pos(), g_rectStart.topLeft() + QPoint(150, 80));
}

void DialogWindowX11Test::resizesByItsEdge()
{
    // QRect::right() is the last column inside the rectangle, 200 + 400 - 1 = 599, so the press
    // lands on the dialog's edge and not beside it.
    const QPoint edge(g_rectStart.right(), g_rectStart.center().y());
    drag(edge, edge + QPoint(90, 0));
    QTRY_COMPARE(m_pDialog->width(), g_rectStart.width() + 90);
    QCOMPARE(m_pDialog->pos(), g_rectStart.topLeft());

    // The first drag changed only the width, so the bottom edge is still that of g_rectStart,
    // while the middle has to come from the current geometry.
    const QPoint bottom(m_pDialog->geometry().center().x(), g_rectStart.bottom());
    drag(bottom, bottom + QPoint(0, 50));
    QTRY_COMPARE(m_pDialog->height(), g_rectStart.height() + 50);
}

void DialogWindowX11Test::maximisesAndRestoresExactly()
{
    auto *pMax = m_pDialog->baseTitle()->findChild<QToolButton *>("btnMax");
    clickAt(centreOf(pMax));
    QTRY_VERIFY(m_pDialog->isMaximized());
    QTRY_COMPARE(m_pDialog->geometry(), QGuiApplication::primaryScreen()->availableGeometry());

    // The button moved when the window grew, so its centre is worked out again.
    clickAt(centreOf(pMax));
    QTRY_VERIFY(!m_pDialog->isMaximized());
    QTRY_COMPARE(m_pDialog->geometry(), g_rectStart);
}

void DialogWindowX11Test::emulatedMaximiseRestoresExactly()
{
    vorel::BaseTitle *pTitle = m_pDialog->baseTitle();
    // Double clicks on the title need this switch. This way of maximising is checked through the
    // title's own IsMaximized, not through the window state as in the test above.
    pTitle->SetOpenDoubleClickEnable(true);
    const QPoint grab = pTitle->mapToGlobal(QPoint(120, 12));
    support::xdotool(support::moveTo(grab) << "click"
                                           << "--repeat"
                                           << "2"
                                           << "1");
    QTRY_VERIFY(pTitle->IsMaximized(m_pDialog.get()));
    QTRY_COMPARE(m_pDialog->geometry(), QGuiApplication::primaryScreen()->availableGeometry());

    // The title has moved with the window.
    QTRY_COMPARE(pTitle->mapToGlobal(QPoint(0, 0)).y(), QGuiApplication::primaryScreen()->availableGeometry().y() + 1);
    // The first grab point belongs to the start geometry and need not lie on the title any more,
    // so a new one is computed once the title has arrived.
    const QPoint again = pTitle->mapToGlobal(QPoint(120, 12));
    support::xdotool(support::moveTo(again) << "click"
                                            << "--repeat"
                                            << "2"
                                            << "1");
    QTRY_VERIFY(!pTitle->IsMaximized(m_pDialog.get()));
    QTRY_COMPARE(m_pDialog->geometry(), g_rectStart);
}

HALVEX_TEST_MAIN(DialogWindowX11Test)
#include "DialogWindowX11Test.moc"
