/*
 * Checks the splash screen by the pixels it paints and the about panel by its named parts. For the
 * splash, a white pixmap and one pure colour per text let rowsOf() tell which rows each text
 * reached. For the panel, part() looks up children of getContentWidget() by object name, so these
 * tests fix those names just as they fix texts and signals.
 */
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Windows/DialogAbout.h>
#include <vorel/Windows/SplashScreen.h>

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

/// The rows from which any pixel of the colour was painted, as "first-last"; empty if none was.
QString rowsOf(const QImage &image, QRgb color)
{
    // -1 means not seen yet. Rows are visited from top to bottom, so the first hit fixes iFirst
    // and later ones move iLast: colour in rows 3 and 5 alone gives "3-5", and the gap does not
    // show.
    int iFirst = -1;
    int iLast = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == color) {
                iFirst = iFirst < 0 ? y : iFirst;
                iLast = y;
            }
    return iFirst < 0 ? QString() : QString("%1-%2").arg(iFirst).arg(iLast);
}

QPixmap whitePixmap()
{
    QPixmap pixmap(400, 400);
    pixmap.fill(Qt::white);
    return pixmap;
}

template <typename T = QWidget>
T *part(vorel::DialogAbout &about, const char *szName)
{
    // Null if the content widget has no child of that type and name.
    return about.getContentWidget()->findChild<T *>(szName);
}

} // namespace

class SplashAboutTest : public QObject
{
    Q_OBJECT

private slots:
    void splashStaysWhenClicked();
    void splashDrawsTheTwoBands();
    void aboutPanelHasItsForm();
    void aboutVersionLineCarriesTheBuildDate();
    void aboutTextsTakeTheHostsMarkup();
    void aboutButtonsSignal();
    void aboutBottomButtonVisibility_data();
    void aboutBottomButtonVisibility();
    void aboutPanelSurvivesItsMenu();
};

void SplashAboutTest::splashStaysWhenClicked()
{
    vorel::SplashScreen splash(whitePixmap());
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QTest::mouseClick(&splash, Qt::LeftButton, {}, {200, 200});
    // Gives a hide that was only queued the chance to happen; QSplashScreen itself hides on a
    // mouse press.
    QCoreApplication::processEvents();
    QVERIFY(splash.isVisible());
}

void SplashAboutTest::splashDrawsTheTwoBands()
{
    QWidget parent;
    vorel::SplashScreen splash(&parent, whitePixmap());
    QCOMPARE(splash.windowType(), Qt::SplashScreen);
    QFont font = splash.font();
    // A pixel size keeps the text height independent of the screen's resolution, so the lines
    // overflow their band everywhere.
    font.setPixelSize(30);
    splash.setFont(font);
    QPalette palette = splash.palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    splash.setPalette(palette);

    // Four lines do not fit the 40 pixels of the message band; the version, drawn in the text colour, keeps to
    // its own band even though it is long too.
    splash.SetMessageInfo("MMMM\nMMMM\nMMMM\nMMMM", Qt::AlignCenter, QColor(255, 0, 0));
    splash.SetVersionInfo("Version 2.4\nBuild 117\nMMMM\nMMMM\nMMMM");
    // The base class would draw this in black by default, the colour that the last check searches
    // for above row 235.
    splash.showMessage("not drawn");
    // RGB32 makes the pixels opaque, so pixel() can equal the qRgb() values, whose alpha is 255.
    const QImage image = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // 274 - 235 + 1 = 40 rows, the whole band: the centred text overflows at both ends and is cut
    // there.
    QCOMPARE(rowsOf(image, qRgb(255, 0, 0)), "235-274");
    QCOMPARE(rowsOf(image, qRgb(0, 0, 255)), "274-356");
    QCOMPARE(rowsOf(image.copy(0, 0, 400, 235), qRgb(0, 0, 0)), "");
}

void SplashAboutTest::aboutPanelHasItsForm()
{
    vorel::DialogAbout about;
    QWidget *pContent = about.getContentWidget();
    QCOMPARE(about.defaultWidget(), pContent);
    QCOMPARE(pContent->objectName(), "AboutDialog_ID_TARV_CANNOT_BE_MULTI");
    QCOMPARE(pContent->windowTitle(), "About");
    QCOMPARE(pContent->minimumSize(), QSize(288, 134));
    QCOMPARE(pContent->maximumSize(), QSize(288, 134));
    QCOMPARE(about.getIconLabel(), part<QLabel>(about, "SoftIcon"));
    QCOMPARE(about.getIconLabel()->size(), QSize(40, 40));
    for (const char *szName : {"m_conerBtn", "aboutbtn1", "aboutbtn2"})
        QVERIFY2(part<QPushButton>(about, szName), szName);
    QCOMPARE(part<QFrame>(about, "aboutLine1")->frameShape(), QFrame::HLine);
    QCOMPARE(part<QFrame>(about, "aboutLine2")->frameShape(), QFrame::VLine);

    about.SetNameValue("Site Monitor <b>");
    about.SetBtn1Text("Licence");
    about.SetBtn2Text("Updates");
    about.setConerText("x");
    QCOMPARE(part<QLabel>(about, "m_labNameValue")->text(), "Name: Site Monitor <b>");
    QCOMPARE(part<QPushButton>(about, "aboutbtn1")->text(), "Licence");
    QCOMPARE(part<QPushButton>(about, "aboutbtn2")->text(), "Updates");
    QCOMPARE(part<QPushButton>(about, "m_conerBtn")->text(), "x");
    about.setConerBtnVisible(false);
    // isHidden() tells an explicit hide even though the panel was never shown; isVisible() would
    // be false in either case.
    QVERIFY(part(about, "m_conerBtn")->isHidden());
}

void SplashAboutTest::aboutVersionLineCarriesTheBuildDate()
{
    // The compiler's date for this test is that of the library, both being built from one tree at one time.
    const QDate built = QLocale::c().toDate(QString(__DATE__).simplified(), "MMM d yyyy");
    // __DATE__ pads a one-digit day with a second blank and uses English month names, hence
    // simplified() and the C locale above.
    QVERIFY(built.isValid());

    vorel::DialogAbout about;
    QCOMPARE(about.version(), " v2.0.0.3 Build" + built.toString("yyyyMMdd"));
    // Replaces the whole line, build date included.
    about.SetVersionValue("4.2.1");
    QCOMPARE(about.version(), "Version: 4.2.1");
}

void SplashAboutTest::aboutTextsTakeTheHostsMarkup()
{
    // The name and the version are the host's own product texts; markup in them is drawn, not shown.
    vorel::DialogAbout about;
    about.SetNameValue("<b>Site Monitor</b>");
    about.SetVersionValue("<i>3.2</i> (<a href=\"notes\">notes</a>)");
    for (const char *szName : {"m_labNameValue", "m_labVersionValue"}) {
        const QLabel *pLabel = part<QLabel>(about, szName);
        QLabel plain(pLabel->text());
        plain.setFont(pLabel->font());
        // Forced to plain text, the copy draws the tags as letters. In the same font it has to be
        // wider than the label, for the name by the 7 characters of its two tags.
        plain.setTextFormat(Qt::PlainText);
        QVERIFY2(pLabel->sizeHint().width() < plain.sizeHint().width(), szName);
    }
}

void SplashAboutTest::aboutButtonsSignal()
{
    vorel::DialogAbout about;
    support::SignalLog log(&about);
    // Clicked in an order unlike that of the names, so a swapped connection would show in the log.
    QTest::mouseClick(part(about, "aboutbtn2"), Qt::LeftButton);
    QTest::mouseClick(part(about, "m_conerBtn"), Qt::LeftButton);
    QTest::mouseClick(part(about, "aboutbtn1"), Qt::LeftButton);
    QCOMPARE(log.take(), "siganlBtn2Clicked signalConerBtnClicked siganlBtn1Clicked");
}

void SplashAboutTest::aboutBottomButtonVisibility_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<bool>>("calls");
    // The names must stand in the order in which the test walks the parts, lines before buttons.
    QTest::addColumn<QString>("visible");

    // isVisible() is false under a parent that was never shown, so aboutLine2, which needs both
    // buttons visible, goes although neither button was hidden.
    QTest::newRow("never shown: no button counts as visible")
        << false << "aboutbtn1" << QList<bool>{true} << "aboutLine1 aboutbtn1 aboutbtn2";
    QTest::newRow("shown, kept") << true << "aboutbtn1" << QList<bool>{true}
                                 << "aboutLine1 aboutLine2 aboutbtn1 aboutbtn2";
    QTest::newRow("shown, first hidden") << true << "aboutbtn1" << QList<bool>{false} << "aboutLine1 aboutbtn2";
    QTest::newRow("hidden twice: the other button is not asked")
        << true << "aboutbtn1" << QList<bool>{false, false} << "aboutbtn2";
    QTest::newRow("second hidden twice") << true << "aboutbtn2" << QList<bool>{false, false} << "aboutbtn1";
    QTest::newRow("hidden and back") << true << "aboutbtn2" << QList<bool>{false, true}
                                     << "aboutLine1 aboutbtn1 aboutbtn2";
}

void SplashAboutTest::aboutBottomButtonVisibility()
{
    QFETCH(bool, shown);
    QFETCH(QString, button);
    QFETCH(QList<bool>, calls);
    QFETCH(QString, visible);

    vorel::DialogAbout about;
    if (shown)
        about.getContentWidget()->show();
    for (bool bVisible : calls)
        button == "aboutbtn1" ? about.setBtn1Visible(bVisible) : about.setBtn2Visible(bVisible);

    QStringList visibleParts;
    for (const char *szName : {"aboutLine1", "aboutLine2", "aboutbtn1", "aboutbtn2"})
        if (!part(about, szName)->isHidden())
            visibleParts << szName;
    QCOMPARE(visibleParts.join(' '), visible);

    // Has to hide all four parts, whatever state the calls above left.
    about.setBottomBtnsVisible(false);
    for (const char *szName : {"aboutLine1", "aboutLine2", "aboutbtn1", "aboutbtn2"})
        QVERIFY2(part(about, szName)->isHidden(), szName);
}

void SplashAboutTest::aboutPanelSurvivesItsMenu()
{
    auto *pMenu = new QMenu;
    auto *pAbout = new vorel::DialogAbout(pMenu);
    pMenu->addAction(pAbout);
    pMenu->show();
    QVERIFY(QTest::qWaitForWindowExposed(pMenu));
    // The content widget now lives inside the menu's window. Deleting the menu also deletes
    // pAbout, its child.
    QCOMPARE(pAbout->getContentWidget()->window(), pMenu);
    delete pMenu;

    vorel::DialogAbout about;
    {
        // Here the action outlives the menu. The panel is embedded in the menu and would be
        // deleted with it as a child widget, so it has to be released before the menu is gone; the
        // calls after this block need it alive.
        QMenu menu;
        menu.addAction(&about);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
    }
    QVERIFY(about.getContentWidget());
    about.SetNameValue("Control room");
}

HALVEX_TEST_MAIN(SplashAboutTest)
#include "SplashAboutTest.moc"
