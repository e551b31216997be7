/*
 * Checks how a tool bar divides its buttons between its own row and a two-row popup when the width
 * runs short, and how that popup is placed and hidden. A fixture gives the bar and its buttons
 * fixed sizes, so the expected split can be worked out by hand, and describes any of the layouts
 * as text such as "L0 L1 ~ +", where "+" is the extend button. Tests that need a new arrangement
 * change the bar's width, since a change of height alone does not cause one.
 */
#include "Support/Input.h"
#include "Support/TestMain.h"

#include <vorel/Controls/PlayWndToolBar.h>

#include <QHBoxLayout>
#include <QToolButton>

namespace {

// A bar with tool buttons of fixed widths, named L0, L1, ... and R0, R1, ...
struct Bar
{
    Bar(int iWidth, const QList<int> &leftWidths, const QList<int> &rightWidths)
    {
        bar.setFixedSize(iWidth, 30);
        // The extend button takes part in the width sums, so its size is fixed before the widgets
        // are handed over.
        extendButton()->setFixedSize(24, 24);
        bar.addWidgets(buttons("L", leftWidths), buttons("R", rightWidths));
    }

    QList<QWidget *> buttons(const QString &strPrefix, const QList<int> &widths)
    {
        QList<QWidget *> list;
        for (int iWidth : widths) {
            auto *pButton = new QToolButton(&bar);
            // The list's size before appending serves as the index, so names start at 0.
            pButton->setObjectName(strPrefix + QString::number(list.size()));
            pButton->setFixedSize(iWidth, 24);
            list << pButton;
        }
        return list;
    }

    QToolButton *extendButton() { return bar.findChild<QToolButton *>("m_pBtnExtend"); }
    // The search is recursive and the popup is a descendant of the bar, so widgets are found in
    // either place.
    QWidget *popupRow(const char *szName) { return bar.findChild<QWidget *>(szName); }
    QWidget *popup() { return popupRow("m_pFrameExtend")->window(); }

    // The row's widgets that are not hidden, in order; "~" is the stretch.
    QString row(const char *szLayout)
    {
        // A layout shows the widgets that it takes over once the event loop runs.
        QCoreApplication::processEvents();
        QLayout *pLayout = bar.findChild<QLayout *>(szLayout);
        QStringList items;
        for (int i = 0; i < pLayout->count(); ++i) {
            // A spacer item has no widget and yields null. Below, isHidden() is asked rather than
            // isVisible(), because widgets in a closed popup are not visible although nobody has
            // hidden them.
            QWidget *pWidget = pLayout->itemAt(i)->widget();
            if (!pWidget)
                items << "~";
            else if (!pWidget->isHidden())
                items << (pWidget == extendButton() ? "+" : pWidget->objectName());
        }
        return items.join(' ');
    }

    vorel::PlayWndToolBar bar;
};

QList<int> repeat(int iCount, int iWidth)
{
    return QVector<int>(iCount, iWidth).toList();
}

} // namespace

class PlayWndToolBarTest : public QObject
{
    Q_OBJECT

private slots:
    void movesTheSurplusIntoThePopup_data();
    void movesTheSurplusIntoThePopup();
    void addsExtraWidgetsAtTheEnds();
    void skipsDeletedWidgets();
    void arrangesOnlyWhenTheWidthChanges();
    void opensThePopupUnderTheExtendButton();
    void leavingThePopupHidesIt();
};

void PlayWndToolBarTest::movesTheSurplusIntoThePopup_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("left");
    QTest::addColumn<QList<int>>("right");
    QTest::addColumn<QString>("inBar");
    QTest::addColumn<QString>("inTop");
    QTest::addColumn<QString>("inBottom");
    QTest::addColumn<QSize>("popupSize");

    // Limit 300: nine buttons of 30 fit (279), but 279 + 24 leaves no room for the extend button.
    QTest::newRow("left surplus") << 318 << repeat(10, 30) << QList<int>{} << "L0 L1 L2 L3 L4 L5 L6 L7 ~ +"
                                  << "~"
                                  << "L8 L9 ~" << QSize(80, 57);
    // Each button takes its width plus 1, so eight take 248 and the extend button brings that to
    // 272 of 300. The left surplus goes to the lower row and the right side to the upper one.
    QTest::newRow("left surplus moves the right side too")
        << 318 << repeat(10, 30) << QList<int>{40} << "L0 L1 L2 L3 L4 L5 L6 L7 ~ +"
        << "R0 ~"
        << "L8 L9 ~" << QSize(80, 57);
    // Five left buttons take 155, three right ones 93 and the extend button 24, together 272; a
    // fourth would make 303. The popup is 3 * 31 + 18 = 111 wide, and its unused lower row is
    // hidden.
    QTest::newRow("right surplus") << 318 << repeat(5, 30) << repeat(6, 30) << "L0 L1 L2 L3 L4 ~ R0 R1 R2 +"
                                   << "R3 R4 R5 ~"
                                   << "" << QSize(111, 31);
    // The invalid QSize tells the test to skip the popup's size.
    QTest::newRow("everything fits") << 318 << repeat(3, 30) << repeat(2, 30) << "L0 L1 L2 ~ R0 R1"
                                     << "~"
                                     << "~" << QSize();
    // The limit is 48 - 18 = 30, and 29 + 1 lands exactly on it. On the left this counts as too
    // wide, while the same button on the right, in the next row, stays in the bar.
    QTest::newRow("left ending at the limit") << 48 << QList<int>{29} << QList<int>{} << "~ +"
                                              << "~"
                                              << "L0 ~" << QSize(48, 57);
    QTest::newRow("right ending at the limit") << 48 << QList<int>{} << QList<int>{29} << "~ R0"
                                               << "~"
                                               << "~" << QSize();
}

void PlayWndToolBarTest::movesTheSurplusIntoThePopup()
{
    QFETCH(int, width);
    QFETCH(QList<int>, left);
    QFETCH(QList<int>, right);
    QFETCH(QString, inBar);
    QFETCH(QString, inTop);
    QFETCH(QString, inBottom);
    QFETCH(QSize, popupSize);

    Bar fixture(width, left, right);
    fixture.bar.show();
    QCOMPARE(fixture.row("hlayoutToolBtns"), inBar);
    QCOMPARE(fixture.row("hlayoutExtendTop"), inTop);
    // A hidden lower row reads as "", a shown but empty one as "~".
    QCOMPARE(fixture.popupRow("m_pFrameExtendBottom")->isHidden() ? "" : fixture.row("hlayoutExtendBottom"), inBottom);
    // The fixture had fixed the height at 30, so the bar has set this minimum itself.
    QCOMPARE(fixture.bar.minimumHeight(), 26);
    if (popupSize.isValid())
        QCOMPARE(fixture.popup()->size(), popupSize);
}

void PlayWndToolBarTest::addsExtraWidgetsAtTheEnds()
{
    Bar fixture(318, {30}, {30});
    const QList<QWidget *> extras = fixture.buttons("X", {30, 30, 30});
    fixture.bar.addExtraWidgets(vorel::PlayWndToolBar::Left, extras.at(0));
    fixture.bar.addExtraWidgets(vorel::PlayWndToolBar::Right, extras.at(1));
    // A null widget and a side that is neither Left nor Right are both ignored, which is why X2 is
    // missing below.
    fixture.bar.addExtraWidgets(vorel::PlayWndToolBar::Right, nullptr);
    fixture.bar.addExtraWidgets(vorel::PlayWndToolBar::Side(2), extras.at(2));
    fixture.bar.show();
    QCOMPARE(fixture.row("hlayoutToolBtns"), "X0 L0 ~ R0 X1");

    fixture.bar.addWidgets(vorel::PlayWndToolBar::Side(2), {});
    // Replaces the whole right side: R0 and the extra X1 leave the row, while the left side keeps
    // its extra X0.
    fixture.bar.addWidgets(vorel::PlayWndToolBar::Right, {extras.at(2)});
    fixture.bar.setFixedWidth(300);
    QCOMPARE(fixture.row("hlayoutToolBtns"), "X0 L0 ~ X2");
}

void PlayWndToolBarTest::skipsDeletedWidgets()
{
    Bar fixture(318, repeat(10, 30), {30});
    fixture.bar.show();
    // L1 sits in the bar, L9 and R0 in the popup, so both places lose widgets that the bar had
    // been given.
    delete fixture.bar.findChild<QWidget *>("L1");
    delete fixture.bar.findChild<QWidget *>("L9");
    delete fixture.bar.findChild<QWidget *>("R0");

    fixture.bar.setFixedWidth(200);
    // The limit is now 182. Five surviving buttons take 155 and the extend button makes 179;
    // deleted ones use no room.
    QCOMPARE(fixture.row("hlayoutToolBtns"), "L0 L2 L3 L4 L5 ~ +");
    QCOMPARE(fixture.row("hlayoutExtendBottom"), "L6 L7 L8 ~");
    QCOMPARE(fixture.row("hlayoutExtendTop"), "~");
}

void PlayWndToolBarTest::arrangesOnlyWhenTheWidthChanges()
{
    Bar fixture(318, repeat(3, 30), {});
    fixture.bar.show();
    for (const char *szName : {"L0", "L1", "L2"})
        fixture.bar.findChild<QWidget *>(szName)->setFixedWidth(140);

    // The buttons no longer fit after growing to 140, yet a new height must leave them where they
    // are.
    fixture.bar.setFixedHeight(60);
    QCOMPARE(fixture.row("hlayoutToolBtns"), "L0 L1 L2 ~");
    fixture.bar.setFixedWidth(319);
    // The limit is 301. Two buttons and the extend button need 282 + 24 = 306, so only L0 stays.
    QCOMPARE(fixture.row("hlayoutToolBtns"), "L0 ~ +");
}

void PlayWndToolBarTest::opensThePopupUnderTheExtendButton()
{
    QWidget window;
    window.setGeometry(100, 100, 400, 400);
    // Declared after the window and so destroyed before it. In the other order the window would
    // delete the bar, which is a member of the fixture and not a heap object.
    Bar fixture(318, repeat(10, 30), {});
    fixture.bar.setParent(&window);
    fixture.bar.move(20, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QToolButton *pExtend = fixture.extendButton();
    QTest::mouseClick(pExtend, Qt::LeftButton);
    QWidget *pPopup = fixture.popup();
    QVERIFY(pPopup->isVisible());
    const QPoint corner = pExtend->mapToGlobal(pExtend->rect().bottomRight());
    // QRect::right() is the last pixel inside the rectangle, here one to the left of the button's
    // last column.
    QCOMPARE(pPopup->geometry().right(), corner.x() - 1);
    QCOMPARE(pPopup->geometry().top(), corner.y());

    // Near the bottom of the screen it opens above the bar.
    fixture.bar.hide();
    QVERIFY(pPopup->isHidden());
    // Counts on a screen 600 high: the bar's top comes to about 550, too low for a popup of 57 to
    // fit beneath it.
    window.move(100, 600 - 50 - fixture.bar.y());
    fixture.bar.show();
    QTest::mouseClick(pExtend, Qt::LeftButton);
    QVERIFY(pPopup->isVisible());
    QCOMPARE(pPopup->geometry().bottom(), 598 - fixture.bar.height());
}

void PlayWndToolBarTest::leavingThePopupHidesIt()
{
    Bar fixture(318, repeat(10, 30), {});
    fixture.bar.move(100, 100);
    fixture.bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.bar));
    QWidget *pPopup = fixture.popup();

    // The Leave event is sent by hand, so the real cursor position decides what happens to the
    // bar. Over the bar, only the popup hides.
    QCursor::setPos(fixture.bar.mapToGlobal(QPoint(5, 5)));
    fixture.extendButton()->click();
    support::sendEvent(pPopup, QEvent::Leave);
    QVERIFY(pPopup->isHidden());
    QVERIFY(fixture.bar.isVisible());

    fixture.extendButton()->click();
    QVERIFY(pPopup->isVisible());
    // Losing the focus closes the popup as well, without any Leave event.
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(pPopup, &focusOut);
    QVERIFY(pPopup->isHidden());

    // y = 200 lies well below the 30 pixel bar, so this time leaving the popup hides the bar too.
    QCursor::setPos(fixture.bar.mapToGlobal(QPoint(5, 200)));
    fixture.extendButton()->click();
    support::sendEvent(pPopup, QEvent::Leave);
    QVERIFY(pPopup->isHidden());
    QVERIFY(fixture.bar.isHidden());
}

HALVEX_TEST_MAIN(PlayWndToolBarTest)
#include "PlayWndToolBarTest.moc"
