/*
 * Tests how a BuggyLayout bar folds the widgets that do not fit into a popup menu and takes them
 * back when there is room. The Bar fixture sets up the window, the bar and its cameras, and
 * placement() reads from each camera's parent where it is now. Most tests resize the bar and
 * compare that string, and some also check the button and the popup's size.
 */
#include "Support/TestMain.h"

#include <vorel/Windows/BuggyLayout.h>

#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

namespace {

// A bar placed freely in a window (a parent layout would keep it from shrinking below its widgets), holding
// cameras 100 long.
struct Bar
{
    explicit Bar(Qt::Orientation orientation = Qt::Horizontal, int nCameras = 3)
        : bar(orientation, &window)
    {
        window.resize(600, 600);
        // Qt holds back the resize event of a hidden widget until it is shown. The bar is shown
        // along with the window, so the tests' resizes reach it at once.
        window.show();
        for (int i = 0; i < nCameras; ++i)
            bar.addSpreadWidget(camera(i));
    }

    // Only creates and records a camera, named from 1: camera(0) is "cam1". The caller adds it to
    // the bar, and until then the window is its parent.
    QWidget *camera(int i)
    {
        auto *pCamera = new QWidget(&window);
        pCamera->setObjectName(QString("cam%1").arg(i + 1));
        pCamera->setFixedSize(100, 100);
        cameras << pCamera;
        return pCamera;
    }

    // The cameras that stay in the bar, then "|" and those folded into the popup.
    QString placement() const
    {
        QStringList inBar;
        QStringList folded;
        for (const QWidget *pCamera : cameras) {
            // Null once a test has deleted the camera.
            if (!pCamera)
                continue;
            if (pCamera->parentWidget() == &bar)
                inBar << pCamera->objectName();
            else if (pCamera->parentWidget() == popup())
                folded << pCamera->objectName();
        }
        // Names come in order of creation, not of position. With nothing folded the string ends in
        // "|", and with an empty bar it starts with it.
        return (inBar + QStringList("|") + folded).join(' ');
    }

    QWidget *popup() const { return bar.findChild<QWidget *>("BuggyLayout_m_menuSparead"); }
    QMenu *menu() const { return bar.findChild<QMenu *>("BuggyLayout_m_spreadMenu"); }
    bool buttonShown() { return !bar.getSpreadBtn()->isHidden(); }

    // Declared before the bar, so it is built first and destroyed last; the bar has left its
    // parent by the time the window deletes its remaining children.
    QWidget window;
    vorel::BuggyLayout bar;
    QList<QPointer<QWidget>> cameras;
};

} // namespace

class BuggyLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void foldsWhatDoesNotFit_data();
    void foldsWhatDoesNotFit();
    void foldsAWidgetWiderThanTheBar();
    void foldsAColumnByHeight();
    void removedWidgetsStayWhereTheyWere();
    void forgetsWidgetsTheHostDeletes();
    void buttonFillsTheBarLessTheOffset();
    void popsUpBelowTheBar();
};

// Qt Test runs foldsWhatDoesNotFit() once for each row.
void BuggyLayoutTest::foldsWhatDoesNotFit_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("placement");
    QTest::addColumn<bool>("buttonShown");
    QTest::addColumn<int>("popupWidth");

    // Margins 1 + 1 and the button's 15 are reserved, the button's only while another camera follows.
    QTest::newRow("all fit") << 330 << "cam1 cam2 cam3 |" << false << 10;
    // Three cameras and the margins: 300 + 2 = 302. The last camera needs no room for the button.
    QTest::newRow("last one just fits") << 302 << "cam1 cam2 cam3 |" << false << 10;
    // Two cameras take 200 + 2 + 15 = 217 of 250, and a third does not fit. The popup is 10 wider
    // than its content, here 100 + 10, which also explains the 10 of an empty one.
    QTest::newRow("third folds") << 250 << "cam1 cam2 | cam3" << true << 110;
    // The second camera would need 217, so two fold and the popup gets 200 + 10.
    QTest::newRow("two fold") << 200 << "cam1 | cam2 cam3" << true << 210;
}

void BuggyLayoutTest::foldsWhatDoesNotFit()
{
    QFETCH(int, width);
    QFETCH(QString, placement);
    QFETCH(bool, buttonShown);
    QFETCH(int, popupWidth);

    Bar bar;
    bar.bar.resize(width, 26);
    QCOMPARE(bar.placement(), placement);
    QCOMPARE(bar.buttonShown(), buttonShown);
    QCOMPARE(bar.menu()->maximumWidth(), popupWidth);
    QCOMPARE(bar.popup()->maximumWidth(), popupWidth);

    // Room that comes back brings the cameras back, in order.
    bar.bar.resize(330, 26);
    QCOMPARE(bar.placement(), "cam1 cam2 cam3 |");
}

void BuggyLayoutTest::foldsAWidgetWiderThanTheBar()
{
    Bar bar(Qt::Horizontal, 0);
    bar.bar.resize(330, 26);
    QWidget *pWide = bar.camera(0);
    pWide->setFixedWidth(400);
    // No resize follows, so adding alone must fold the widget.
    bar.bar.addSpreadWidget(pWide);
    QCOMPARE(bar.placement(), "| cam1");
    QVERIFY(bar.buttonShown());
}

void BuggyLayoutTest::foldsAColumnByHeight()
{
    Bar bar(Qt::Vertical);
    // Differs from the camera's height of 100, so the popup's 60 + 10 = 70 below can only come
    // from the width.
    bar.cameras.at(2)->setFixedWidth(60);
    bar.bar.resize(40, 250);
    QCOMPARE(bar.bar.objectName(), "BuggyLayoutV");
    QCOMPARE(bar.bar.getSpreadBtn()->objectName(), "BuggyLayout_spreadBtn_V");
    QCOMPARE(bar.placement(), "cam1 cam2 | cam3");
    QCOMPARE(bar.popup()->maximumWidth(), 70);
    // The bar's width of 40 less 10.
    QCOMPARE(bar.bar.getSpreadBtn()->maximumWidth(), 30);
}

void BuggyLayoutTest::removedWidgetsStayWhereTheyWere()
{
    Bar bar;
    bar.bar.resize(200, 26);
    // From the last: a camera left in the list may move back into the bar.
    for (int i = 2; i >= 0; --i)
        bar.bar.removeSpreadWidget(bar.cameras.at(i));
    QVERIFY(!bar.buttonShown());
    // Removal changes no parent: cam1 is still a child of the bar, the others of the popup.
    QCOMPARE(bar.placement(), "cam1 | cam2 cam3");
    QVERIFY(!bar.bar.containSpreadWidget(bar.cameras.at(0)));
}

void BuggyLayoutTest::forgetsWidgetsTheHostDeletes()
{
    Bar bar;
    bar.bar.resize(200, 26);
    // At 200 only cam1 is in the bar, so these two deletions cover a camera in the bar and one in
    // the popup.
    delete bar.cameras.at(0);
    delete bar.cameras.at(2);
    bar.bar.addSpreadWidget(nullptr);
    bar.bar.resize(330, 26);
    QCOMPARE(bar.placement(), "cam2 |");
    QVERIFY(!bar.buttonShown());
    QVERIFY(!bar.bar.containSpreadWidget(nullptr));
}

void BuggyLayoutTest::buttonFillsTheBarLessTheOffset()
{
    Bar bar;
    bar.bar.resize(330, 26);
    QCOMPARE(bar.bar.getSpreadBtn()->maximumHeight(), 16);
    bar.bar.resize(330, 4);
    // 4 - 10 would be negative, so the height stops at 0.
    QCOMPARE(bar.bar.getSpreadBtn()->maximumHeight(), 0);
}

void BuggyLayoutTest::popsUpBelowTheBar()
{
    Bar bar;
    bar.bar.setGeometry(20, 30, 200, 26);
    bar.bar.setPopOffset(4, 6);
    bar.bar.onSpread();
    // Keeps the event loop running while it waits, so the menu may open after onSpread() has
    // returned.
    QTRY_VERIFY(bar.menu()->isVisible());

    // Adds up the button's place in the bar, the bar's in the window and the window's on the
    // screen.
    const QPoint button = bar.bar.getSpreadBtn()->pos() + bar.bar.pos() + bar.window.pos();
    // The menu is expected 4 to the right of the button, and below it by the bar's height of 26
    // plus the offset of 6.
    QCOMPARE(bar.menu()->pos(), button + QPoint(4, 26 + 6));
    bar.menu()->hide();
}

HALVEX_TEST_MAIN(BuggyLayoutTest)
#include "BuggyLayoutTest.moc"
