/*
 * Tests the message toast and its snapshot variant, both shown through static calls. Messages
 * shown one after another become pages of a single toast, so most tests queue a few and compare
 * pageState(), a one-line summary of the page bar, message and tip box. Others cover the folder
 * links, the expiry timer, the choice in the tip box and the parent window. Because the toast
 * outlives the call that made it, cleanup() deletes the leftovers, and links are caught by a
 * handler that records them instead of opening them.
 */
#include "Support/TestMain.h"

#include <vorel/Common/BrantelEvent.h>
#include <vorel/Dialogs/InformationDlg.h>
#include <vorel/Dialogs/SnapShotDialog.h>
#include <vorel/Dialogs/SnapshotInfoWnd.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

using vorel::InformationDlg;
using vorel::SnapshotInfoWnd;

namespace {

// Hidden windows are found too, which lets the tests look at a toast after it has expired. The
// result is null when there is no such window.
QWidget *findWindow(const char *szClass)
{
    for (QWidget *pWindow : QApplication::topLevelWidgets()) {
        // inherits() also accepts derived classes, and a snapshot toast counts as an
        // InformationDlg, so it is left out when the general toast is wanted.
        if (pWindow->inherits(szClass)
            && !(QByteArray(szClass) == "vorel::InformationDlg" && pWindow->inherits("vorel::SnapshotInfoWnd")))
            return pWindow;
    }
    return nullptr;
}

QWidget *generalToast()
{
    return findWindow("vorel::InformationDlg");
}

QTextBrowser *browser(QWidget *pToast)
{
    return pToast->findChild<QTextBrowser *>("m_pLabelPath");
}

/// "2/3 ++-- text +tip": the page label (only while the page bar shows), which of Home, Previous, Next and Last
/// are enabled, the message on display and whether the password-tip box shows with it.
QString pageState()
{
    QWidget *pToast = generalToast();
    QString strState;
    // Visibility depends on the toast itself being shown: for a hidden toast the page bar and the
    // tip would be missing from the result, and only the message would remain.
    if (pToast->findChild<QWidget *>("widget")->isVisible()) {
        strState = pToast->findChild<QLabel *>("m_pLabelPage")->text() + ' ';
        // The order gives the four signs their meaning: on the first of several pages Home and
        // Previous are off and the others on, which reads "--++".
        for (const char *szButton : {"pHomePageBtn", "pPreviousBtn", "pNextBtn", "pLastPageBtn"})
            strState += pToast->findChild<QPushButton *>(szButton)->isEnabled() ? '+' : '-';
        strState += ' ';
    }
    strState += browser(pToast)->toPlainText();
    if (pToast->findChild<QCheckBox *>("m_pChkPSWTipHide")->isVisible())
        strState += " +tip";
    return strState;
}

void click(const char *szButton)
{
    QTest::mouseClick(generalToast()->findChild<QPushButton *>(szButton), Qt::LeftButton);
}

/// The targets of the links in the browser, in order.
QStringList linkTargets(QTextBrowser *pBrowser)
{
    QStringList targets;
    // Goes through the text fragment by fragment, since links are a character format and not
    // objects of their own. A link made up of several fragments would be listed once for each.
    for (QTextBlock block = pBrowser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isAnchor())
                targets << it.fragment().charFormat().anchorHref();
        }
    }
    return targets;
}

} // namespace

class ToastTest : public QObject
{
    Q_OBJECT

public slots:
    // Has to be a slot that takes a QUrl, because QDesktopServices calls it by name.
    void openUrl(const QUrl &url) { m_opened << url; }

private slots:
    void initTestCase();
    void cleanup();
    void queuesMessagesAsPages_data();
    void queuesMessagesAsPages();
    void leafsThroughThePages();
    void eachPageKeepsItsOwnFlags();
    void linksToTheFolder_data();
    void linksToTheFolder();
    void staysWhileTheMouseRestsOnIt();
    void postsThePasswordTipChoice();
    void belongsToItsOwnerWindow();
    void showsASnapshotAndOpensTheViewer();

private:
    QList<QUrl> m_opened;
};

void ToastTest::initTestCase()
{
    // Takes over all file links in this process, so that a click in a test adds to m_opened and
    // does not start another program.
    QDesktopServices::setUrlHandler("file", this, "openUrl");
}

void ToastTest::cleanup()
{
    for (QWidget *pWindow : QApplication::topLevelWidgets()) {
        // A toast left over from one test would add its pages to the next. inherits() catches the
        // snapshot toast here as well.
        if (pWindow->inherits("vorel::InformationDlg") || pWindow->inherits("vorel::SnapShotDialog"))
            delete pWindow;
    }
    m_opened.clear();
}

void ToastTest::queuesMessagesAsPages_data()
{
    QTest::addColumn<QStringList>("calls"); // text, then "link" or "last" where those flags are set
    QTest::addColumn<QString>("state");

    QTest::newRow("one") << QStringList{"Gate 2 offline"} << "Gate 2 offline";
    QTest::newRow("three different") << QStringList{"Gate 2 offline", "Dock recording", "Lobby motion"}
                                     << "1/3 --++ Gate 2 offline";
    // A message equal to the newest one adds no page, so the toast still has one page and shows no
    // page bar.
    QTest::newRow("the same twice") << QStringList{"Gate 2 offline", "Gate 2 offline"} << "Gate 2 offline";
    // The same text with another flag is a different message and gets a page of its own.
    QTest::newRow("the same as a link") << QStringList{"/rec/a.mp4", "/rec/a.mp4 link"} << "1/2 --++ /rec/a.mp4";
    // A repeat is judged against the newest message only: the first page has the same text and is
    // even on display, yet a third page is added.
    QTest::newRow("an earlier one again")
        << QStringList{"Gate 2 offline", "Dock recording", "Gate 2 offline"} << "1/3 --++ Gate 2 offline";
    // New pages normally wait behind the one on display; with the last flag set, the toast turns
    // to the new page at once.
    QTest::newRow("turned to at once") << QStringList{"Gate 2 offline", "Dock recording last"}
                                       << "2/2 ++-- Dock recording";
}

void ToastTest::queuesMessagesAsPages()
{
    QFETCH(QStringList, calls);
    QFETCH(QString, state);

    for (QString strCall : calls) {
        const bool bLink = strCall.endsWith(" link");
        const bool bLast = strCall.endsWith(" last");
        // Both markers are five characters long, counting the blank, so the same cut serves for
        // either.
        if (bLink || bLast)
            strCall.chop(5);
        // After the text and the owner, the three flags mean: show the text as a link, offer the
        // password-tip box, turn to the new page at once.
        InformationDlg::ShowInformationAtScreenRightBottom(strCall, nullptr, bLink, false, bLast);
    }
    QCOMPARE(pageState(), state);
    QVERIFY(InformationDlg::IsShown());
}

void ToastTest::leafsThroughThePages()
{
    for (const char *szText : {"Gate 2 offline", "Dock recording", "Lobby motion"})
        InformationDlg::ShowInformationAtScreenRightBottom(szText, nullptr, false, false, false);

    // Visits the pages in the order 2, 3, 2, 1, so each button is used once and both ends of the
    // bar are seen with two buttons disabled.
    click("pNextBtn");
    QCOMPARE(pageState(), "2/3 ++++ Dock recording");
    click("pLastPageBtn");
    QCOMPARE(pageState(), "3/3 ++-- Lobby motion");
    click("pPreviousBtn");
    QCOMPARE(pageState(), "2/3 ++++ Dock recording");
    click("pHomePageBtn");
    QCOMPARE(pageState(), "1/3 --++ Gate 2 offline");
}

void ToastTest::eachPageKeepsItsOwnFlags()
{
    // A repeated text and a rich one must not borrow the flags or the place of another page.
    const QString strRich = "<b>Gate 2</b> offline";
    InformationDlg::ShowInformationAtScreenRightBottom(strRich, nullptr, false, true, false);
    InformationDlg::ShowInformationAtScreenRightBottom("Dock recording", nullptr, false, false, false);
    QCOMPARE(pageState(), "1/2 --++ Gate 2 offline +tip");
    // Same text as the first page but without the tip, and no longer the newest message, so it
    // becomes page 3. The two that follow share a text but differ in their flags, which makes five
    // pages.
    InformationDlg::ShowInformationAtScreenRightBottom(strRich, nullptr, false, false, false);
    InformationDlg::ShowInformationAtScreenRightBottom("/rec/dock", nullptr, true, false, false);
    InformationDlg::ShowInformationAtScreenRightBottom("/rec/dock", nullptr, false, true, false);

    click("pNextBtn");
    click("pNextBtn");
    QCOMPARE(pageState(), "3/5 ++++ Gate 2 offline");
    click("pNextBtn");
    // The link leads to the folder that holds the named entry, so "/rec/dock" gives "/rec".
    QCOMPARE(linkTargets(browser(generalToast())), QStringList{"file:///rec"});
    click("pNextBtn");
    QCOMPARE(pageState(), "5/5 ++-- /rec/dock +tip");
    QCOMPARE(linkTargets(browser(generalToast())), QStringList());
    click("pHomePageBtn");
    QCOMPARE(pageState(), "1/5 --++ Gate 2 offline +tip");
}

void ToastTest::linksToTheFolder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("target");

    // Each target is the folder of the path as an encoded URL, without the file name.
    QTest::newRow("drive letter") << "D:/video/a.mp4"
                                  << "file:///D:/video";
    QTest::newRow("blank") << "/rec/gate 2/a.mp4"
                           << "file:///rec/gate%202";
    // The percent sign is part of the folder's name and has to be encoded itself, so "%20" becomes
    // "%2520"; otherwise the link would lead to a folder with a blank in its name.
    QTest::newRow("escape-like name") << "/rec/a%20b/a.mp4"
                                      << "file:///rec/a%2520b";
    // Left as they are, "#" and "?" would start a fragment and a query and cut the path short, so
    // they turn into "%23" and "%3F".
    QTest::newRow("marks of a query") << "/rec/cam#1?x/a.mp4"
                                      << "file:///rec/cam%231%3Fx";
    // Quotes and angle brackets in a name must not end the link or start a second one: the test
    // expects a single target and the path shown unchanged.
    QTest::newRow("markup") << "/rec/x\"><a href=\"http:evil\">y/a.mp4"
                            << "file:///rec/x%22%3E%3Ca%20href=%22http:evil%22%3Ey";
    QTest::newRow("at the root") << "/a.mp4"
                                 << "file:///";
}

void ToastTest::linksToTheFolder()
{
    QFETCH(QString, path);
    QFETCH(QString, target);

    InformationDlg::ShowInformationAtScreenRightBottom(path, nullptr, true, false, false);
    QTextBrowser *pBrowser = browser(generalToast());
    QCOMPARE(linkTargets(pBrowser), QStringList{target});
    QCOMPARE(pBrowser->toPlainText(), path);

    QTextCursor cursor(pBrowser->document());
    // Position 1 lies right after the first character, so the centre of the cursor's rectangle
    // there is a point on the link's text.
    cursor.setPosition(1);
    QTest::mouseClick(pBrowser->viewport(), Qt::LeftButton, {}, pBrowser->cursorRect(cursor).center());
    QCOMPARE(m_opened, QList<QUrl>{QUrl(target)});
    // Compares the encoded form as well, so that a handler given a differently escaped address is
    // noticed.
    QCOMPARE(m_opened.first().toString(QUrl::FullyEncoded), target);
}

void ToastTest::staysWhileTheMouseRestsOnIt()
{
    InformationDlg::ShowInformationAtScreenRightBottom("Gate 2 offline", nullptr, false, false, false);
    InformationDlg::ShowInformationAtScreenRightBottom("Dock recording", nullptr, false, false, false);
    QWidget *pToast = generalToast();
    // Counts the runs of the toast's timer, which makes it possible to see an expiry that does not
    // hide the toast.
    QSignalSpy expiries(pToast->findChild<QTimer *>(), &QTimer::timeout);
    QCursor::setPos(pToast->geometry().center());

    QTRY_COMPARE_WITH_TIMEOUT(expiries.count(), 1, 5000);
    QVERIFY(pToast->isVisible());
    QVERIFY(InformationDlg::IsShown());

    // Moves the pointer clear of the toast. The next expiry, the second one, then hides it and
    // resets the shown flag.
    QCursor::setPos(pToast->geometry().topLeft() - QPoint(50, 50));
    QTRY_VERIFY_WITH_TIMEOUT(!pToast->isVisible(), 5000);
    QCOMPARE(expiries.count(), 2);
    QVERIFY(!InformationDlg::IsShown());

    // The expired toast is reused, as the same pointer shows, but its two old pages are gone and
    // the count starts again at 1/1.
    InformationDlg::ShowInformationAtScreenRightBottom("Lobby motion", nullptr, false, false, false);
    QCOMPARE(generalToast(), pToast);
    QCOMPARE(pageState(), "Lobby motion");
    QCOMPARE(pToast->findChild<QLabel *>("m_pLabelPage")->text(), "1/1");
}

void ToastTest::postsThePasswordTipChoice()
{
    QList<int> posted;
    // Overrides a virtual function and has no signals or slots, so this local class can do without
    // Q_OBJECT.
    struct Watch : QObject
    {
        QList<int> *pPosted;
        bool eventFilter(QObject *pWatched, QEvent *pEvent) override
        {
            // A filter on the application sees the events of every object in its thread, so those
            // not addressed to the application itself are passed over. Returning false lets all of
            // them go on to their receivers.
            if (pWatched == qApp)
                if (auto *pBrantel = dynamic_cast<vorel::BrantelEvent *>(pEvent))
                    *pPosted << pBrantel->GetStateType();
            return false;
        }
    } watch;
    watch.pPosted = &posted;
    qApp->installEventFilter(&watch);

    InformationDlg::ShowInformationAtScreenRightBottom("Weak password", nullptr, false, true, false);
    auto *pBox = generalToast()->findChild<QCheckBox *>("m_pChkPSWTipHide");
    QVERIFY(pBox->isVisible());
    // Clicks near the left end, where the check mark is. Two clicks switch the box on and off
    // again, and each has to post one event.
    QTest::mouseClick(pBox, Qt::LeftButton, {}, {5, pBox->height() / 2});
    QTest::mouseClick(pBox, Qt::LeftButton, {}, {5, pBox->height() / 2});
    // The events are posted, not sent, so they arrive only when the event loop runs.
    QTRY_COMPARE(posted, (QList<int>{vorel::BrantelEvent::Checked, vorel::BrantelEvent::Unchecked}));
    QCOMPARE(posted.first(), 1);
}

void ToastTest::belongsToItsOwnerWindow()
{
    InformationDlg::ShowInformationAtScreenRightBottom("Gate 2 offline", nullptr, false, false, false);
    const QRect area = QGuiApplication::screens().first()->availableGeometry();
    // QRect::right() and bottom() are the last pixels inside the area. On one of 1920 x 1080 at
    // the origin they are 1919 and 1079, which puts the toast's corner at (1719, 929).
    QCOMPARE(generalToast()->geometry(), QRect(area.right() - 200, area.bottom() - 150, 200, 150));

    auto *pWindow = new QWidget;
    auto *pField = new QWidget(pWindow);
    InformationDlg::ShowInformationAtScreenRightBottom("Dock recording", pField, false, false, false);
    // The owner passed in is a field inside the window, but the toast attaches itself to the
    // window around it. A modal dialog is a window itself, so below it becomes the parent
    // directly.
    QCOMPARE(generalToast()->parentWidget(), pWindow);

    auto *pModal = new QDialog(pWindow);
    pModal->setModal(true);
    InformationDlg::ShowInformationAtScreenRightBottom("Lobby motion", pModal, false, false, false);
    QCOMPARE(generalToast()->parentWidget(), pModal);
    // Changing the parent twice has kept the queue: all three messages are there and the first one
    // is still on display.
    QCOMPARE(pageState(), "1/3 --++ Gate 2 offline");

    InformationDlg::HideInformation();
    QVERIFY(!generalToast()->isVisible());
    QVERIFY(InformationDlg::IsShown()); // hiding by hand leaves the flag as it was

    delete pWindow; // and with it the modal dialog and the toast
    QCOMPARE(generalToast(), nullptr);
    QVERIFY(!InformationDlg::IsShown());
    // The deleted toast took its pages with it, so this message starts a new toast with a single
    // page.
    InformationDlg::ShowInformationAtScreenRightBottom("Gate 2 offline", nullptr, false, false, false);
    QCOMPARE(pageState(), "Gate 2 offline");
}

void ToastTest::showsASnapshotAndOpensTheViewer()
{
    QTemporaryDir dir;
    QImage still(64, 48, QImage::Format_RGB32);
    still.fill(Qt::darkGreen);
    const QString strPath = dir.filePath("gate-2.png");
    QVERIFY(still.save(strPath));
    // The pictures are filled with one colour, so a single pixel near the corner is enough to tell
    // them apart.
    const auto pictureColour = [](QWidget *pToast) {
        return pToast->findChild<QLabel *>("m_pLabelPic")->pixmap(Qt::ReturnByValue).toImage().pixelColor(1, 1);
    };

    SnapshotInfoWnd::ShowInformationAtScreenRightBottom(dir.filePath("lost.png"), nullptr);
    QWidget *pToast = findWindow("vorel::SnapshotInfoWnd");
    QCOMPARE(pictureColour(pToast), QColor(255, 128, 0)); // the host's picture for a missing file
    QVERIFY(!generalToast());

    SnapshotInfoWnd::ShowInformationAtScreenRightBottom(strPath, nullptr);
    // The second snapshot reuses the window and replaces its picture. It adds no page, so the page
    // bar stays hidden.
    QCOMPARE(findWindow("vorel::SnapshotInfoWnd"), pToast);
    QCOMPARE(pictureColour(pToast), QColor(Qt::darkGreen));
    QCOMPARE(linkTargets(browser(pToast)), QStringList{QUrl::fromLocalFile(dir.path()).toString()});
    QVERIFY(!pToast->findChild<QWidget *>("widget")->isVisible());

    // A double click hands the toast's current file to a viewer window and hides the toast, which
    // still exists until it is closed below.
    QTest::mouseDClick(pToast, Qt::LeftButton);
    auto *pViewer = qobject_cast<vorel::SnapShotDialog *>(findWindow("vorel::SnapShotDialog"));
    QVERIFY(pViewer && pViewer->isVisible());
    QCOMPARE(pViewer->findChild<QComboBox *>("m_pPathComboBox")->currentText(), strPath);
    QVERIFY(!pToast->isVisible());

    pToast->close(); // deletes it
    // The toast need not be gone when close() returns, so the search is repeated while the event
    // loop runs.
    QTRY_COMPARE(findWindow("vorel::SnapshotInfoWnd"), nullptr);
}

HALVEX_TEST_MAIN(ToastTest)
#include "ToastTest.moc"
