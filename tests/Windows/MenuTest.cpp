/*
 * Exercises the menu classes of vorel as real widgets: it measures the text that reserves room for
 * a picture, searches a grabbed image for a colour, and clicks menu bars to see which events they
 * keep and which they hand on. The tests share no state, only filled() for solid pictures;
 * PressCounter is the parent that counts what a bar passed up.
 */
#include "Support/TestMain.h"

#include <vorel/Windows/FixedIconStyle.h>
#include <vorel/Windows/LanguageMenu.h>
#include <vorel/Windows/MenuBar.h>
#include <vorel/Windows/PlaneMenu.h>
#include <vorel/Windows/WidgetMenu.h>

#include <QMouseEvent>
#include <QPointer>
#include <QStyleOptionMenuItem>
#include <QVBoxLayout>

namespace {

QPixmap filled(QSize size, const QColor &colour)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

// Counts what reaches it from a child that handed the event on.
class PressCounter : public QWidget
{
public:
    int iPresses = 0;
    int iMoves = 0;

protected:
    // Neither handler calls the base class, so the event stays accepted and goes no further up.
    void mousePressEvent(QMouseEvent *) override { ++iPresses; }
    void mouseMoveEvent(QMouseEvent *) override { ++iMoves; }
};

} // namespace

class MenuTest : public QObject
{
    Q_OBJECT

private slots:
    void reservesRoomForLanguagePictures_data();
    void reservesRoomForLanguagePictures();
    void paintsOnlyLanguagePictures();
    void handsPressesBesideMenusToTheParent();
    void menuBarSurvivesASlotThatDeletesIt_data();
    void menuBarSurvivesASlotThatDeletesIt();
    void fixesTheMenuIconSize();
    void buildsPlaneMenus();
    void sizesWidgetMenusByTheirLayout();
};

void MenuTest::reservesRoomForLanguagePictures_data()
{
    QTest::addColumn<int>("width");

    QTest::newRow("null picture") << 0;
    QTest::newRow("one pixel") << 1;
    QTest::newRow("a word") << 57;
}

void MenuTest::reservesRoomForLanguagePictures()
{
    QFETCH(int, width);

    vorel::LanguageMenu menu;
    const QPixmap picture = width > 0 ? filled({width, 12}, Qt::blue) : QPixmap();
    // The action's text is a run of blanks, even in number, at least as wide as the picture. If
    // two blanks measured 8 pixels, a picture of 57 would need 8 pairs (64), since 7 give only 56.
    const QString strBlanks = menu.AddLanguageAction(picture)->text();

    QVERIFY(strBlanks.trimmed().isEmpty());
    QCOMPARE(strBlanks.size() % 2, 0);
    QCOMPARE(strBlanks.isEmpty(), width == 0);
    // The narrowest such run: two blanks fewer would be narrower than the picture.
    QStyleOptionMenuItem option;
    option.initFrom(&menu);
    // Measures with the text flags that QMenu uses to size its entries, so the widths are those of
    // the menu.
    const auto measure = [&](const QString &str) {
        return option.fontMetrics.boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic, str).width();
    };
    QVERIFY(measure(strBlanks) >= width);
    if (!strBlanks.isEmpty())
        QVERIFY(measure(strBlanks.chopped(2)) < width);
}

void MenuTest::paintsOnlyLanguagePictures()
{
    vorel::LanguageMenu menu;
    // On a white background, blue can come only from a picture.
    menu.setStyleSheet("QMenu { background: white; }");
    QAction *pPlain = menu.addAction("Settings");
    QAction *pGerman = menu.AddLanguageAction(filled({40, 10}, Qt::blue));
    QAction *pIcon = menu.AddLanguageAction(QIcon(filled({16, 16}, Qt::red)), filled({40, 10}, Qt::blue));
    QCOMPARE(pIcon->icon().isNull(), false);

    const QImage image = menu.grab().toImage();
    const auto hasBlue = [&](QAction *pAction) {
        const QRect entry = menu.actionGeometry(pAction);
        // Scans only the top pixel row of the entry, so the picture has to reach up to it. Menu
        // coordinates serve as image coordinates, which holds at a device pixel ratio of 1.
        for (int x = entry.left(); x <= entry.right(); ++x) {
            if (image.pixelColor(x, entry.top()) == QColor(Qt::blue))
                return true;
        }
        return false;
    };
    QVERIFY(hasBlue(pGerman));
    QVERIFY(!hasBlue(pPlain));
}

void MenuTest::handsPressesBesideMenusToTheParent()
{
    PressCounter window;
    auto *pBar = new vorel::MenuBar(&window);
    QMenu *pFile = pBar->addMenu("File");
    pFile->addAction("Quit");
    pBar->setGeometry(0, 0, 300, 24);
    window.resize(300, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QPoint beside(250, 10);
    QTest::mousePress(pBar, Qt::LeftButton, {}, beside);
    // Built by hand to carry the held left button: a move has no button of its own, only the state
    // in the argument after it.
    QMouseEvent move(QEvent::MouseMove, beside + QPoint(5, 0), pBar->mapToGlobal(beside + QPoint(5, 0)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(pBar, &move);
    QTest::mouseRelease(pBar, Qt::LeftButton, {}, beside + QPoint(5, 0));
    QCOMPARE(window.iPresses, 1);
    QCOMPARE(window.iMoves, 1);

    QTest::mouseClick(pBar, Qt::LeftButton, {}, pBar->actionGeometry(pFile->menuAction()).center());
    QTRY_COMPARE(QApplication::activePopupWidget(), pFile);
    pFile->close();
    // The click on File opened its menu and was not handed on, so the count is still 1.
    QCOMPARE(window.iPresses, 1);
}

void MenuTest::menuBarSurvivesASlotThatDeletesIt_data()
{
    QTest::addColumn<bool>("deleteWindow");
    QTest::newRow("the bar") << false;
    QTest::newRow("its window") << true;
}

void MenuTest::menuBarSurvivesASlotThatDeletesIt()
{
    QFETCH(bool, deleteWindow);

    auto *pWindow = new QWidget;
    // Guards the window apart from pDoomed: in the row that deletes only the bar, the window is
    // still alive and goes at the end; in the other row this is null and the last delete does
    // nothing.
    const QPointer<QWidget> pWindowLeft(pWindow);
    auto *pBar = new vorel::MenuBar(pWindow);
    QAction *pLock = pBar->addAction("Lock screen");
    pBar->setGeometry(0, 0, 300, 24);
    pWindow->resize(300, 100);
    pWindow->show();
    QPointer<QWidget> pDoomed = deleteWindow ? pWindow : static_cast<QWidget *>(pBar);
    // An action without a menu triggers on the release.
    connect(pBar, &QMenuBar::triggered, pWindow, [&pDoomed] { delete pDoomed; });

    // The slot destroys the bar while its mouse release is still being handled, so the bar may not
    // touch its members once triggered() returns.
    QTest::mouseClick(pBar, Qt::LeftButton, {}, pBar->actionGeometry(pLock).center());
    QVERIFY(!pDoomed);
    delete pWindowLeft;
}

void MenuTest::fixesTheMenuIconSize()
{
    const vorel::FixedIconStyle small(16);
    const vorel::FixedIconStyle usual;
    QCOMPARE(small.pixelMetric(QStyle::PM_SmallIconSize), 16);
    QCOMPARE(usual.pixelMetric(QStyle::PM_SmallIconSize), 24);
    // A metric other than the icon size has to come through unchanged from the application's
    // style.
    QCOMPARE(small.pixelMetric(QStyle::PM_MenuHMargin), QApplication::style()->pixelMetric(QStyle::PM_MenuHMargin));
}

void MenuTest::buildsPlaneMenus()
{
    vorel::PlaneMenu menu("Views");
    QCOMPARE(menu.objectName(), "Menu");
    QCOMPARE(menu.windowFlags() & (Qt::WindowType_Mask | Qt::FramelessWindowHint), Qt::Popup | Qt::FramelessWindowHint);
    QVERIFY(menu.testAttribute(Qt::WA_TranslucentBackground));

    // This overload creates the submenu as a child of menu and returns it as a PlaneMenu; the one
    // below takes an existing menu and returns its action.
    vorel::PlaneMenu *pSub = menu.addMenu(QIcon(filled({8, 8}, Qt::red)), "Layouts");
    QCOMPARE(pSub->parent(), &menu);
    QCOMPARE(pSub->title(), "Layouts");
    QVERIFY(!pSub->icon().isNull());
    QCOMPARE(menu.actions(), QList<QAction *>{pSub->menuAction()});

    auto *pOwn = new vorel::PlaneMenu("Cameras", &menu);
    QCOMPARE(menu.addMenu(pOwn), pOwn->menuAction());

    // Creating the native window changes nothing that a style sheet or host could see.
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QCOMPARE(menu.windowFlags() & Qt::WindowType_Mask, Qt::Popup);
    menu.close();
}

void MenuTest::sizesWidgetMenusByTheirLayout()
{
    vorel::WidgetMenu menu;
    // The action must not add to the size hint: with the margins at 0, the 120 by 80 come from the
    // panel alone.
    menu.addAction("Never shown");
    auto *pPanel = new QWidget;
    pPanel->setFixedSize(120, 80);
    auto *pLayout = new QVBoxLayout(&menu);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(pPanel);
    QCOMPARE(menu.sizeHint(), QSize(120, 80));
}

HALVEX_TEST_MAIN(MenuTest)
#include "MenuTest.moc"
