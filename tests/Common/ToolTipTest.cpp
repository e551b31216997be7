/*
 * Tests two tooltips, the ordinary one and the one for status texts, through their static
 * functions and through the windows behind them. ShowText reuses a visible window, moving it only
 * when needed, and replaces a hidden one; closing either waits on a short timer or hides at once.
 * The tests read positions and running timer intervals, so most of them needn't wait for a real
 * timeout. Window, style sheet and font outlast a single test, so they have to be cleared or
 * restored.
 */
#include "Support/Input.h"
#include "Support/TestMain.h"

#include <vorel/Common/ToolLabel.h>
#include <vorel/Common/ToolTip.h>
#include <vorel/Common/ToolTipForStatus.h>

#include <QAbstractEventDispatcher>
#include <QPointer>
#include <QScreen>

namespace {

// The intervals of the timers that run on an object, sorted.
QList<int> runningTimers(QObject *pObject)
{
    // Lets a test see which timeouts are pending without waiting for them. Sorting gives a fixed
    // order to compare with.
    QList<int> intervals;
    for (const auto &timer : QAbstractEventDispatcher::instance()->registeredTimers(pObject))
        intervals << timer.interval;
    std::sort(intervals.begin(), intervals.end());
    return intervals;
}

QPoint tipPos()
{
    // Without a tip the result is (-1, -1), which no test expects, so a comparison fails instead
    // of reading through a null pointer.
    return vorel::ToolLabel::instance ? vorel::ToolLabel::instance->pos() : QPoint(-1, -1);
}

} // namespace

class ToolTipTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void showsOneNamedWindowBelowThePoint();
    void keepsAnUnchangedTipWherePossible_data();
    void keepsAnUnchangedTipWherePossible();
    void expiresLaterForLongTexts_data();
    void expiresLaterForLongTexts();
    void staysOnTheScreen_data();
    void staysOnTheScreen();
    void closesOnEmptyTextLeaveAndActivation();
    void hidingKeepsTheWindowUntilTheNextTip();
    void diesWithItsWidgetAndOutlivesABoundOne();
    void keepsABoundRectangleAgainstANullWidget();
    void takesStyleSheetPaletteAndFont();
    void statusTipIsIndependent();
};

void ToolTipTest::cleanup()
{
    // Deleting the window also resets the static pointer, so the next test starts without a tip.
    // Deleting null is harmless when a test has already closed it.
    delete vorel::ToolLabel::instance;
    vorel::ToolTipForStatus::HideTipImmediately();
    qApp->setStyleSheet({});
}

void ToolTipTest::showsOneNamedWindowBelowThePoint()
{
    vorel::ToolTip::ShowText({100, 100}, "Camera offline");
    QPointer<vorel::ToolLabel> pFirst = vorel::ToolLabel::instance;
    QVERIFY(pFirst);
    QVERIFY(vorel::ToolTip::IsVisible());
    QCOMPARE(vorel::ToolTip::Text(), "Camera offline");
    QCOMPARE(pFirst->objectName(), "ctooltip_label");
    // The tip is placed 2 pixels right of the point and 16 below it.
    QCOMPARE(pFirst->pos(), QPoint(102, 116));

    vorel::ToolTip::HideTipImmediately();
    vorel::ToolTip::ShowText({10, 10}, "Recording stopped");
    // The hidden window is not reused: the next tip deletes it and creates another.
    QVERIFY(!pFirst);
    QCOMPARE(vorel::ToolTip::Text(), "Recording stopped");

    vorel::ToolTip::HideTipImmediately();
    vorel::ToolTip::ShowText({10, 10}, "");
    // Empty text shows no new tip, and the hidden window still reports its last text.
    QCOMPARE(vorel::ToolTip::Text(), "Recording stopped");
    QVERIFY(!vorel::ToolTip::IsVisible());
}

void ToolTipTest::keepsAnUnchangedTipWherePossible_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QPoint>("next");
    QTest::addColumn<QPoint>("expected");

    const QRect area(0, 0, 50, 50);
    // The first tip is always at (10, 10), so (12, 26) means that it stayed and (302, 316) that it
    // followed the second point.
    QTest::newRow("same text, no area") << "Gate" << QRect() << QPoint(300, 300) << QPoint(12, 26);
    QTest::newRow("same text inside the area") << "Gate" << area << QPoint(40, 40) << QPoint(12, 26);
    // (300, 300) is outside the 50 x 50 area, so the tip moves although its text is the same.
    QTest::newRow("same text outside the area") << "Gate" << area << QPoint(300, 300) << QPoint(302, 316);
    QTest::newRow("another text") << "Dock" << QRect() << QPoint(300, 300) << QPoint(302, 316);
}

void ToolTipTest::keepsAnUnchangedTipWherePossible()
{
    QFETCH(QString, text);
    QFETCH(QRect, rect);
    QFETCH(QPoint, next);
    QFETCH(QPoint, expected);

    QWidget field;
    field.setGeometry(0, 0, 400, 400);
    // Points are passed in global coordinates and the area in those of the widget, hence the
    // mapping.
    vorel::ToolTip::ShowText(field.mapToGlobal(QPoint(10, 10)), "Gate", &field, rect);
    vorel::ToolTip::ShowText(field.mapToGlobal(next), text, &field, rect);
    QCOMPARE(tipPos(), field.mapToGlobal(expected));
}

void ToolTipTest::expiresLaterForLongTexts_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("ordinaryMs");
    QTest::addColumn<int>("statusMs");

    QTest::newRow("short") << 3 << 8000 << 31536000;
    QTest::newRow("100 characters") << 100 << 8000 << 31536000;
    // Each character beyond 100 adds 40 ms: 8000 + 1 * 40 = 8040 here, and 8000 + 50 * 40 = 10000
    // for 150 characters.
    QTest::newRow("101 characters") << 101 << 8040 << 31536040;
    QTest::newRow("150 characters") << 150 << 10000 << 31538000;
}

void ToolTipTest::expiresLaterForLongTexts()
{
    QFETCH(int, length);
    QFETCH(int, ordinaryMs);
    QFETCH(int, statusMs);

    const QString strText(length, 'x');
    vorel::ToolTip::ShowText({10, 10}, strText);
    QCOMPARE(runningTimers(vorel::ToolLabel::instance), QList<int>{ordinaryMs});

    vorel::ToolTipForStatus::ShowText({10, 10}, strText);
    QWidget *pStatus = nullptr;
    // The status window is looked up among the visible top-level windows. Both kinds carry the
    // same object name, so the ordinary one is left out by its pointer.
    for (QWidget *pWindow : QApplication::topLevelWidgets())
        if (pWindow->isVisible() && pWindow != vorel::ToolLabel::instance && pWindow->objectName() == "ctooltip_label")
            pStatus = pWindow;
    QVERIFY(pStatus);
    // Qt keeps timers this long to whole seconds.
    QCOMPARE(runningTimers(pStatus), QList<int>{(statusMs + 500) / 1000 * 1000});
}

void ToolTipTest::staysOnTheScreen_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("where");

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QTest::newRow("free") << QPoint(100, 100) << "right below";
    // On a screen 800 pixels wide this is x = 790, too close to the edge for the text to fit on
    // the right.
    QTest::newRow("near the right edge") << QPoint(screen.right() - 9, 100) << "left below";
    QTest::newRow("near the bottom edge") << QPoint(100, screen.bottom() - 5) << "right above";
    QTest::newRow("near the corner") << QPoint(screen.right() - 9, screen.bottom() - 5) << "left above";
    QTest::newRow("at the top left") << QPoint(0, 0) << "right below";
}

void ToolTipTest::staysOnTheScreen()
{
    QFETCH(QPoint, point);
    QFETCH(QString, where);

    vorel::ToolTip::ShowText(point, "Storage almost full on Loading dock");
    const QSize size = vorel::ToolLabel::instance->size();
    // A tip that doesn't fit is turned to the other side of the point rather than pushed back
    // along the edge. The gaps differ: 2 pixels on either side, 16 below, but 8 above.
    const int iX = where.startsWith("left") ? point.x() - 2 - size.width() : point.x() + 2;
    const int iY = where.endsWith("above") ? point.y() - 8 - size.height() : point.y() + 16;
    QCOMPARE(tipPos(), QPoint(iX, iY));
    QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(vorel::ToolLabel::instance->geometry()));
}

void ToolTipTest::closesOnEmptyTextLeaveAndActivation()
{
    QWidget other;

    vorel::ToolTip::ShowText({10, 10}, "Motion detected");
    vorel::ToolTip::HideText();
    // The request to hide adds a 300 ms timer next to the 8000 ms of the normal expiry; the tip
    // stays up until one fires.
    QCOMPARE(runningTimers(vorel::ToolLabel::instance), (QList<int>{300, 8000}));
    QTRY_VERIFY(!vorel::ToolLabel::instance);

    vorel::ToolTip::ShowText({10, 10}, "Motion detected");
    // The event goes to a widget that has nothing to do with the tip, so events of the whole
    // application are watched.
    support::sendEvent(&other, QEvent::Leave);
    QTest::qWait(200);
    // A second leave must not push the close further out.
    support::sendEvent(&other, QEvent::Leave);
    // 200 + 150 = 350 ms have now passed since the first leave. Had the second one restarted the
    // 300 ms, the tip would be visible until about 500.
    QTest::qWait(150);
    QVERIFY(!vorel::ToolTip::IsVisible());
    QTRY_VERIFY(!vorel::ToolLabel::instance);

    // A new text cancels a pending close.
    vorel::ToolTip::ShowText({10, 10}, "Motion detected");
    vorel::ToolTip::HideText();
    vorel::ToolTip::ShowText({10, 10}, "Motion ended");
    QCOMPARE(runningTimers(vorel::ToolLabel::instance), QList<int>{8000});

    // Activating a window hides the tip without the delay, though the window itself may be deleted
    // a little later.
    support::sendEvent(&other, QEvent::WindowActivate);
    QVERIFY(!vorel::ToolTip::IsVisible());
    QTRY_VERIFY(!vorel::ToolLabel::instance);
}

void ToolTipTest::hidingKeepsTheWindowUntilTheNextTip()
{
    vorel::ToolTip::ShowText({10, 10}, "Disk 2 failed");
    const QPointer<vorel::ToolLabel> pHidden = vorel::ToolLabel::instance;
    vorel::ToolTip::HideTipImmediately();
    // Carries out any pending deleteLater(). Without this the next check would pass even if the
    // window were already due for deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(pHidden);
    QVERIFY(!vorel::ToolTip::IsVisible());
    QCOMPARE(vorel::ToolTip::Text(), "Disk 2 failed");

    vorel::ToolTip::ShowText({10, 10}, "Disk 2 failed");
    // Even the same text gets a fresh window once the old one is hidden.
    QVERIFY(!pHidden);
    QVERIFY(vorel::ToolTip::IsVisible());
}

void ToolTipTest::diesWithItsWidgetAndOutlivesABoundOne()
{
    auto pOwner = std::make_unique<QWidget>();
    auto pBound = std::make_unique<QWidget>();
    vorel::ToolTip::ShowText({10, 10}, "Gate", pOwner.get());
    QCOMPARE(vorel::ToolLabel::instance->parentWidget(), pOwner.get());

    // Reused for another widget, the tip keeps its first parent and binds the other one.
    vorel::ToolTip::ShowText({10, 10}, "Dock", pBound.get(), QRect(0, 0, 20, 20));
    // The tip refers to this widget but is not its child, so it survives. The mouse move that
    // follows must cope with the missing widget, and it starts the short close timer.
    pBound.reset();
    vorel::ToolLabel *pTip = vorel::ToolLabel::instance;
    support::moveMouse(pTip, {1, 1});
    QCOMPARE(runningTimers(pTip), (QList<int>{300, 8000}));

    // The tip is still a child of its first widget and is deleted with it; the static pointer must
    // be null afterwards.
    pOwner.reset();
    QVERIFY(!vorel::ToolLabel::instance);
    QVERIFY(!vorel::ToolTip::IsVisible());
    QCOMPARE(vorel::ToolTip::Text(), "");
}

void ToolTipTest::keepsABoundRectangleAgainstANullWidget()
{
    const QRect area(0, 0, 200, 200);
    vorel::ToolTip::ShowText({10, 10}, "Gate", nullptr, area);
    // The point is inside the first area and the text is the same, so the tip stays, although this
    // call passes no area.
    vorel::ToolTip::ShowText({150, 150}, "Gate", nullptr, QRect());
    QCOMPARE(tipPos(), QPoint(12, 26));

    // Must be set up before the call, and the test fails if the warning never comes. The tip still
    // moves, but the new binding is refused.
    QTest::ignoreMessage(QtWarningMsg, "CToolTip::setTipRect: Cannot pass null widget if rect is set");
    vorel::ToolTip::ShowText({300, 300}, "Gate", nullptr, QRect());
    QCOMPARE(tipPos(), QPoint(302, 316));
    // Still bound to the first area: inside it nothing moves.
    vorel::ToolTip::ShowText({100, 100}, "Gate", nullptr, QRect());
    QCOMPARE(tipPos(), QPoint(302, 316));
}

void ToolTipTest::takesStyleSheetPaletteAndFont()
{
    qApp->setStyleSheet("#ctooltip_label { background: rgb(0, 128, 0); border: none; }");
    vorel::ToolTip::ShowText({10, 10}, "Camera offline");
    // With no border the background reaches the pixel at (1, 1), so that pixel shows the style
    // sheet's color.
    QCOMPARE(vorel::ToolLabel::instance->grab().toImage().pixelColor(1, 1), QColor(0, 128, 0));
    // Removed before the palette and font are checked, as a style sheet can override both.
    qApp->setStyleSheet({});
    delete vorel::ToolLabel::instance;

    QPalette palette;
    palette.setColor(QPalette::ToolTipText, Qt::darkRed);
    vorel::ToolTip::ShowText({10, 10}, "Camera offline");
    vorel::ToolTip::SetPalette(palette);
    QCOMPARE(vorel::ToolTip::Palette().color(QPalette::ToolTipText), QColor(Qt::darkRed));
    QCOMPARE(vorel::ToolLabel::instance->palette().color(QPalette::ToolTipText), QColor(Qt::darkRed));
    // The two kinds of tip keep separate palettes, and further down separate fonts.
    QVERIFY(vorel::ToolTipForStatus::Palette().color(QPalette::ToolTipText) != QColor(Qt::darkRed));

    const QFont font("DejaVu Sans", 15);
    vorel::ToolTip::SetFont(font);
    QCOMPARE(vorel::ToolTip::Font(), font);
    QCOMPARE(QApplication::font("CToolLabel"), font);
    QCOMPARE(vorel::ToolLabel::instance->font().pointSize(), 15);
    // The font must also reach a window created later, not just the one that was open when it was
    // set.
    delete vorel::ToolLabel::instance;
    vorel::ToolTip::ShowText({10, 10}, "Camera offline");
    QCOMPARE(vorel::ToolLabel::instance->font().pointSize(), 15);
    QVERIFY(vorel::ToolTipForStatus::Font().pointSize() != 15);
    // cleanup() doesn't touch the font, so it is set back here for the tests that follow.
    vorel::ToolTip::SetFont(QApplication::font());
}

void ToolTipTest::statusTipIsIndependent()
{
    vorel::ToolTip::ShowText({10, 10}, "Camera offline");
    vorel::ToolTipForStatus::ShowText({10, 300}, "Connected to 4 sites");
    QVERIFY(vorel::ToolTip::IsVisible());
    QVERIFY(vorel::ToolTipForStatus::IsVisible());
    QCOMPARE(vorel::ToolTip::Text(), "Camera offline");
    QCOMPARE(vorel::ToolTipForStatus::Text(), "Connected to 4 sites");

    vorel::ToolTip::HideTipImmediately();
    QVERIFY(vorel::ToolTipForStatus::IsVisible());

    vorel::ToolTipForStatus::HideTipImmediately();
    vorel::ToolTipForStatus::ShowText({10, 10}, "Connected to 4 sites", nullptr, QRect(0, 0, 5, 5));
    QTest::ignoreMessage(QtWarningMsg, "CToolLabelForStatus::setTipRect: Cannot pass null widget if rect is set");
    // The held area has no widget, so binding the new call is refused with a warning, but the new
    // text is shown all the same.
    vorel::ToolTipForStatus::ShowText({100, 100}, "Connected to 5 sites");
    QCOMPARE(vorel::ToolTipForStatus::Text(), "Connected to 5 sites");
}

HALVEX_TEST_MAIN(ToolTipTest)
#include "ToolTipTest.moc"
