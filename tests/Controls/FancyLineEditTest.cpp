/*
 * Tests a line edit with a button on its left and right side, and a filter field built on it. The
 * tests set a side's pixmap, visibility or menu, then read back the text margins, the button
 * geometry, the signals and the place where a menu opened. Two helpers carry most of this:
 * button() picks the inner button of a side, and whereMenuOpens() lets a test go on past an open
 * popup. Left and right are the numbers 0 and 1 in the data rows and in the logged signals.
 */
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Controls/FilterLineEdit.h>
#include <vorel/Controls/IconButton.h>

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <QTimer>

// Stands for the KDE style that needs wider margins; only its class name counts.
class OxygenStyle : public QProxyStyle
{
    Q_OBJECT

public:
    OxygenStyle()
        : QProxyStyle("Fusion")
    {}
};

namespace {

using Side = vorel::FancyLineEdit::Side;

// Uses the side as an index into the child list, so it depends on the left button being created
// before the right one and on the field having no other IconButton ahead of them.
vorel::IconButton *button(vorel::FancyLineEdit &edit, Side side)
{
    return edit.findChildren<vorel::IconButton *>().at(side);
}

// The size is in device pixels: 32 at density 2 takes up 16 pixels of layout space.
QPixmap square(int iSize, qreal fDensity = 1)
{
    QPixmap pixmap(iSize, iSize);
    pixmap.fill(Qt::darkCyan);
    pixmap.setDevicePixelRatio(fDensity);
    return pixmap;
}

// Runs the code that opens a menu and says where the menu opened; the menu is closed again at once.
QPoint whereMenuOpens(const std::function<void()> &open)
{
    // Stays at -1, -1 if no popup was active when the timer fired, which callers can test for.
    QPoint where(-1, -1);
    // The timer has to be queued before open() runs, because a menu that runs its own event loop
    // would block there; the timer then fires inside that loop and closes it.
    QTimer::singleShot(0, [&] {
        if (QWidget *pPopup = QApplication::activePopupWidget()) {
            where = pPopup->pos();
            pPopup->close();
        }
    });
    open();
    // Lets the timer fire here if open() returned without running an event loop, while the
    // captured local is still alive.
    QCoreApplication::processEvents();
    return where;
}

} // namespace

class FancyLineEditTest : public QObject
{
    Q_OBJECT

private slots:
    void reservesRoomForVisibleButtons_data();
    void reservesRoomForVisibleButtons();
    void filterFadesItsClearButton();
    void reportsClicksOrOpensMenus();
    void opensTheMenuOnTabFocus();
};

void FancyLineEditTest::reservesRoomForVisibleButtons_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("oxygen");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("pixmap");
    QTest::addColumn<qreal>("density"); // of the pixmap: 2 for one drawn for a dense screen
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("margins"); // left and right
    QTest::addColumn<QRect>("geometry");  // of the side's button

    const Qt::LayoutDirection ltr = Qt::LeftToRight;
    // A visible button reserves its pixmap width plus 8 as margin and is itself 4 wider than that
    // margin. For 16 pixels this gives 24 and 28, so in a field 200 wide the right button starts
    // at 200 - 28 = 172. A hidden one reserves nothing but keeps a width of 4, hence x = 196.
    QTest::newRow("hidden") << ltr << false << 1 << 16 << 1.0 << false << "0 0" << QRect(196, 0, 4, 30);
    QTest::newRow("right, no pixmap") << ltr << false << 1 << 0 << 1.0 << true << "0 8" << QRect(188, 0, 12, 30);
    QTest::newRow("right, 16 pixels") << ltr << false << 1 << 16 << 1.0 << true << "0 24" << QRect(172, 0, 28, 30);
    QTest::newRow("right, 16 pixels at double density")
        << ltr << false << 1 << 32 << 2.0 << true << "0 24" << QRect(172, 0, 28, 30);
    QTest::newRow("left, 16 pixels") << ltr << false << 0 << 16 << 1.0 << true << "24 0" << QRect(0, 0, 28, 30);
    // The sides follow the reading direction: right to left, the left button sits at the right
    // edge and the right margin grows.
    QTest::newRow("left, right to left") << Qt::RightToLeft << false << 0 << 16 << 1.0 << true << "0 24"
                                         << QRect(172, 0, 28, 30);
    // With this style even a button without a pixmap reserves 24 instead of 8.
    QTest::newRow("oxygen, no pixmap") << ltr << true << 1 << 0 << 1.0 << true << "0 24" << QRect(172, 0, 28, 30);
}

void FancyLineEditTest::reservesRoomForVisibleButtons()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, oxygen);
    QFETCH(int, side);
    QFETCH(int, pixmap);
    QFETCH(qreal, density);
    QFETCH(bool, visible);

    // Declared before the field so that it is destroyed after it; setStyle() does not take
    // ownership.
    OxygenStyle style;
    vorel::FancyLineEdit edit;
    if (oxygen)
        edit.setStyle(&style);
    edit.setLayoutDirection(direction);
    edit.resize(200, 30);
    edit.show();
    QCOMPARE(edit.textMargins(), QMargins());
    // isVisibleTo() tells whether the button itself is hidden, whatever the state of the windows
    // above it.
    QVERIFY(!button(edit, Side::Left)->isVisibleTo(&edit));

    if (pixmap)
        edit.SetButtonPixmap(Side(side), square(pixmap, density));
    edit.SetButtonVisible(Side(side), visible);
    // QTEST compares with the named column of the current row, which is why margins and geometry
    // are not fetched above.
    QTEST(QString("%1 %2").arg(edit.textMargins().left()).arg(edit.textMargins().right()), "margins");
    QTEST(button(edit, Side(side))->geometry(), "geometry");
    QCOMPARE(button(edit, Side(side))->isVisible(), visible);
    QCOMPARE(edit.IsButtonVisible(Side(side)), visible);
}

void FancyLineEditTest::filterFadesItsClearButton()
{
    vorel::FilterLineEdit edit;
    edit.resize(200, 30);
    edit.show();
    vorel::IconButton *pClear = button(edit, Side::Right);
    // The same rule as in the data rows, pixmap width plus 8, computed here because the size of
    // the clear pixmap is not fixed by the test.
    const int iRoom = edit.ButtonPixmap(Side::Right).width() + 8;
    QCOMPARE(edit.placeholderText(), "Filter");
    QVERIFY(edit.HasAutoHideButton(Side::Right));
    QCOMPARE(edit.textMargins().right(), 0);
    QCOMPARE(pClear->GetIconOpacity(), 0.0f);
    QCOMPARE(pClear->toolTip(), "");
    support::SignalLog log(&edit, {"SignalFilterChanged"});

    QTest::keyClick(&edit, Qt::Key_A);
    QCOMPARE(log.take(), "SignalFilterChanged(a)");
    QCOMPARE(edit.textMargins().right(), iRoom);
    QCOMPARE(pClear->toolTip(), "Clear Text");
    // The margin changes at once but the opacity is animated, so only the opacity is polled.
    QTRY_COMPARE(pClear->GetIconOpacity(), 1.0f);

    // A second character does not fade again.
    pClear->SetIconOpacity(0.5f);
    QTest::keyClick(&edit, Qt::Key_B);
    // Leaves a fade time to show itself: if one had started, the opacity would have moved away
    // from the 0.5 set by hand.
    QTest::qWait(200);
    QCOMPARE(pClear->GetIconOpacity(), 0.5f);
    QCOMPARE(edit.textMargins().right(), iRoom);

    edit.setText("ab");
    QCOMPARE(log.take(), "SignalFilterChanged(ab)");
    // Setting the same text again must not report a filter change.
    edit.setText("ab");
    QCOMPARE(log.take(), "");

    QTest::mouseClick(pClear, Qt::LeftButton);
    QCOMPARE(edit.text(), "");
    QCOMPARE(log.take(), "SignalFilterChanged()");
    QCOMPARE(edit.textMargins().right(), 0);
    QCOMPARE(pClear->toolTip(), "");
    QTRY_COMPARE(pClear->GetIconOpacity(), 0.0f);
}

void FancyLineEditTest::reportsClicksOrOpensMenus()
{
    vorel::FancyLineEdit edit;
    edit.resize(200, 30);
    edit.SetButtonVisible(Side::Left, true);
    edit.SetButtonVisible(Side::Right, true);
    edit.show();
    support::SignalLog log(&edit, {"SignalButtonClicked", "SignalLeftButtonClicked", "SignalRightButtonClicked"});
    // Checks that string-based connections find the signal under the unqualified type name
    // FancyLineEdit::Side. The slot merely has to exist on the log, and the connection is removed
    // before any click could delete the log.
    QVERIFY(connect(&edit, SIGNAL(SignalButtonClicked(FancyLineEdit::Side)), &log, SLOT(deleteLater())));
    disconnect(&edit, SIGNAL(SignalButtonClicked(FancyLineEdit::Side)), &log, SLOT(deleteLater()));

    QTest::mouseClick(button(edit, Side::Right), Qt::LeftButton);
    QTest::mouseClick(button(edit, Side::Left), Qt::LeftButton);
    QCOMPARE(log.take(),
             "SignalButtonClicked(1) SignalRightButtonClicked SignalButtonClicked(0) SignalLeftButtonClicked");

    auto *pMenu = new QMenu;
    pMenu->addAction("Export clip");
    edit.SetButtonMenu(Side::Left, pMenu);
    // With a menu set, a click opens it and emits none of the three click signals.
    const QPoint where = whereMenuOpens([&] { QTest::mouseClick(button(edit, Side::Left), Qt::LeftButton); });
    QVERIFY(where != QPoint(-1, -1));
    QCOMPARE(log.take(), "");

    // Once the host deletes its menu, the side reports clicks again.
    delete pMenu;
    QCOMPARE(edit.ButtonMenu(Side::Left), nullptr);
    QTest::mouseClick(button(edit, Side::Left), Qt::LeftButton);
    QCOMPARE(log.take(), "SignalButtonClicked(0) SignalLeftButtonClicked");
}

void FancyLineEditTest::opensTheMenuOnTabFocus()
{
    QWidget window;
    auto *pEdit = new vorel::FancyLineEdit(&window);
    pEdit->setGeometry(0, 0, 200, 30);
    pEdit->SetButtonVisible(Side::Right, true);
    // Declared after the window, so the menu goes away before the field that refers to it.
    QMenu menu;
    menu.addAction("Last hour");
    pEdit->SetButtonMenu(Side::Right, &menu);
    pEdit->SetMenuTabFocusTrigger(Side::Right, true);
    window.show();
    // The button gets keyboard focus below, which needs an active window.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    vorel::IconButton *pButton = button(*pEdit, Side::Right);
    QCOMPARE(pButton->focusPolicy(), Qt::TabFocus);

    // Tab focus alone must open the menu, without a click, centred on the button by its top left
    // corner.
    const QPoint where = whereMenuOpens([&] { pButton->setFocus(Qt::TabFocusReason); });
    QCOMPARE(where, pButton->mapToGlobal(pButton->rect().center()));
    // The offscreen platform leaves no window active once the popup is gone, so ask the window.
    QCOMPARE(window.focusWidget(), pEdit);
}

HALVEX_TEST_MAIN(FancyLineEditTest)
#include "FancyLineEditTest.moc"
