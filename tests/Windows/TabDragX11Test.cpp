/*
 * Drags a tab between two strips with the real X11 pointer, moved by the xdotool program, which
 * has to be installed. The drag runs its own event loop, so the test body cannot steer it to the
 * end: Driver, on a timer, waits for the leave signal, then for two accepted drag moves on the
 * target, and only then releases the button.
 */
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Windows/TabScene.h>
#include <vorel/Windows/TabView.h>

#include <QDragMoveEvent>
#include <QProcess>

#include <functional>
#include <vector>

using vorel::TabScene;

namespace {

// Counts the drag moves that it took, so that the driver knows when a drop would land.
class WatchedView : public vorel::TabView
{
public:
    explicit WatchedView(TabScene *pScene)
        : vorel::TabView(pScene, nullptr)
    {
        // Without a frame, the view's coordinates are also those of its viewport.
        setFrameShape(QFrame::NoFrame);
        resize(400, 60);
    }

    int iTakenMoves = 0;

protected:
    void dragMoveEvent(QDragMoveEvent *pEvent) override
    {
        // The base class decides first; its verdict is what isAccepted() reads below.
        vorel::TabView::dragMoveEvent(pEvent);
        if (pEvent->isAccepted())
            ++iTakenMoves;
    }
};

void xdotool(const QStringList &arguments)
{
    // Blocks until the program ends. A failed QCOMPARE is recorded but returns only from this
    // helper, not from the test.
    QCOMPARE(QProcess::execute("xdotool", arguments), 0);
}

void movePointer(QPoint global)
{
    xdotool({"mousemove", QString::number(global.x()), QString::number(global.y())});
}

// Runs each step once its condition holds. It keeps running inside the drag's own event loop.
class Driver : public QObject
{
public:
    struct Step
    {
        std::function<bool()> ready;
        std::function<void()> act;
    };

    explicit Driver(std::vector<Step> steps)
        : m_steps(std::move(steps))
    {
        m_timer.callOnTimeout([this] {
            // At most one step per tick. m_iNext moves on before act() runs, so a timeout arriving
            // during act() cannot repeat the step.
            if (m_iNext < m_steps.size() && m_steps[m_iNext].ready())
                m_steps[m_iNext++].act();
        });
        m_timer.start(10);
    }

private:
    std::vector<Step> m_steps;
    size_t m_iNext = 0;
    QTimer m_timer;
};

} // namespace

class TabDragX11Test : public QObject
{
    Q_OBJECT

private slots:
    void dragsATabIntoAnotherStrip();
};

void TabDragX11Test::dragsATabIntoAnotherStrip()
{
    TabScene source;
    TabScene target;
    WatchedView sourceView(&source);
    WatchedView targetView(&target);
    source.InsertTab(-1, QIcon(), "Main gate", "gate", false);
    source.InsertTab(-1, QIcon(), "Loading dock", "dock", false);
    source.InsertTab(-1, QIcon(), "Parking", "parking", false);
    target.InsertTab(-1, QIcon(), "Lobby", "lobby", false);
    sourceView.move(100, 100);
    targetView.move(100, 400);
    sourceView.show();
    targetView.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sourceView));
    QVERIFY(QTest::qWaitForWindowExposed(&targetView));

    support::SignalLog sourceLog(&source, {"SignalDragLeaveTabBar", "SignalDragOutTabBar"});
    support::SignalLog targetLog(&target, {"SignalTabDragAdded"});
    // A flag beside the log, since reading the log with take() would empty it.
    bool bLeft = false;
    connect(&source, &TabScene::SignalDragLeaveTabBar, this, [&] { bLeft = true; });

    // Right of the Lobby tab, so that the drop appends at index 1.
    const QPoint behindLobby = targetView.mapToGlobal(QPoint(300, 20));
    Driver driver({
        {[&] { return bLeft; }, [&] { movePointer(behindLobby); }},
        {[&] { return targetView.iTakenMoves >= 1; }, [&] { movePointer(behindLobby + QPoint(10, 0)); }},
        {[&] { return targetView.iTakenMoves >= 2; },
         [&] {
             xdotool({"mouseup", "1"});
         }},
    });

    // Press on the second tab, then leave the strip downwards.
    const int iDockCentre = 5 + QFontMetrics(source.font()).horizontalAdvance("Main gate") + 50 + 20;
    const QPoint onDock = sourceView.mapToGlobal(QPoint(iDockCentre, 30));
    movePointer(onDock);
    xdotool({"mousedown", "1"});
    // The press must have arrived before the pointer moves on.
    QTRY_COMPARE(source.CurrentIndex(), 1);
    // From y 30 in a strip 60 high, the first move stays inside at 40 and the second leaves it at
    // 150.
    movePointer(onDock + QPoint(0, 10));
    movePointer(onDock + QPoint(0, 120));

    QTRY_COMPARE(target.Count(), 2);
    QCOMPARE(target.TabText(1), "Loading dock");
    QCOMPARE(target.TabData(1), QVariant("dock"));
    QCOMPARE(targetLog.take(), "SignalTabDragAdded(1)");
    QCOMPARE(source.Count(), 2);
    QCOMPARE(source.TabText(1), "Parking");
    QCOMPARE(source.GetDragOutTabData(), QVariant("dock"));
    // SignalDragOutTabBar is watched too and must not appear, because another strip took the tab.
    QCOMPARE(sourceLog.take(), "SignalDragLeaveTabBar");
}

HALVEX_TEST_MAIN(TabDragX11Test)
#include "TabDragX11Test.moc"
