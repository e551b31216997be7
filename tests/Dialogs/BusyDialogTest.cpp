/*
 * Puts two busy dialogs, ChaseDialog and ChaseImageDialog, through tests of how they end, which
 * percentages they show and when they animate. The data-driven tests carry a factory instead of a
 * dialog, so each row builds a fresh one and owns it. Requests are mostly sent by slot name, and
 * the outcome is read from the logged signals, the dialog result, the label's text and the state
 * of the movie or timers. A stop request takes effect only at the dialog's next poll, so those
 * tests need a running event loop.
 */
#include "Support/Modal.h"
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Dialogs/ChaseDialog.h>
#include <vorel/Dialogs/ChaseImageDialog.h>
#include <vorel/Dialogs/CircleLabel.h>
#include <vorel/Dialogs/MovieLabel.h>
#include <vorel/Windows/BaseTitle.h>

#include <QMovie>
#include <QTemporaryDir>

#include <functional>

namespace {

// Two frames of 2 x 2 pixels, red then blue, 20 ms each.
const char g_gif[] =
    "GIF89a\x02\x00\x02\x00\xf2\x00\x00\x00\x00\x00\xff\x00\x00\x00\x00\xff\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00\x21\xf9\x04\x09\x02\x00\x00\x00\x2c\x00"
    "\x00\x00\x00\x02\x00\x02\x00\x00\x03\x03\x18\x11\x91\x00\x21\xf9\x04\x09\x02\x00\x00\x00\x2c\x00\x00\x00\x00"
    "\x02\x00\x02\x00\x00\x03\x03\x28\x22\x92\x00\x3b";

using MakeDialog = std::function<vorel::BaseDialog *()>;

MakeDialog chase()
{
    return [] { return new vorel::ChaseDialog; };
}

MakeDialog chaseImage()
{
    return [] { return new vorel::ChaseImageDialog; };
}

// Looks for a MovieLabel first and falls back to a CircleLabel, so the tests can read text() or
// movie() through QLabel without knowing the kind of dialog. The result is null if the dialog has
// neither.
QLabel *busyLabel(QWidget *pDialog)
{
    if (auto *pMovieLabel = pDialog->findChild<vorel::MovieLabel *>())
        return pMovieLabel;
    return pDialog->findChild<vorel::CircleLabel *>();
}

/// The timers that run faster than the 500 ms poll: the animation's.
int fastTimers(QObject *pDialog)
{
    int iCount = 0;
    // findChildren searches the whole tree, so a timer owned by a nested label counts too. The
    // condition adds 0 or 1, and the strict comparison leaves out a timer of exactly 500 ms.
    for (const QTimer *pTimer : pDialog->findChildren<QTimer *>())
        iCount += pTimer->isActive() && pTimer->interval() < 500;
    return iCount;
}

} // namespace

// addColumn and QFETCH carry values by metatype, so the factory type has to be declared, at global
// scope, before the first test uses it as a column.
Q_DECLARE_METATYPE(MakeDialog)

class BusyDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void endsAtTheNextPoll_data();
    void endsAtTheNextPoll();
    void stopsAtOnce_data();
    void stopsAtOnce();
    void showsOnlyValidPercentages_data();
    void showsOnlyValidPercentages();
    void imageDialogIsBareByDefault();
    void animatesOnlyWhileShown();

private:
    void addKinds();
};

// Shared by the tests that need nothing but the kind of dialog. The column name has to match the
// variable name in their QFETCH.
void BusyDialogTest::addKinds()
{
    QTest::addColumn<MakeDialog>("make");
    QTest::newRow("movie") << chase();
    QTest::newRow("image") << chaseImage();
}

// Gives each kind three rows. In the third, a rejection is followed by an acceptance before the
// poll: the result is Accepted and the log holds "accepted" alone, so the later request replaces
// the earlier one and no SignalCancel comes out.
void BusyDialogTest::endsAtTheNextPoll_data()
{
    QTest::addColumn<MakeDialog>("make");
    QTest::addColumn<QByteArrayList>("requests");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("expectedLog");

    for (const auto &[szKind, make] : {std::pair("movie", chase()), std::pair("image", chaseImage())}) {
        QTest::addRow("%s, accept", szKind)
            << make << QByteArrayList{"OnStopChaseByAccept"} << int(QDialog::Accepted) << "accepted";
        QTest::addRow("%s, reject", szKind)
            << make << QByteArrayList{"OnStopChaseByReject"} << int(QDialog::Rejected) << "SignalCancel";
        QTest::addRow("%s, reject then accept", szKind)
            << make << QByteArrayList{"OnStopChaseByReject", "OnStopChaseByAccept"} << int(QDialog::Accepted)
            << "accepted";
    }
}

void BusyDialogTest::endsAtTheNextPoll()
{
    QFETCH(MakeDialog, make);
    QFETCH(QByteArrayList, requests);
    QFETCH(int, result);
    QFETCH(QString, expectedLog);

    const std::unique_ptr<vorel::BaseDialog> pDialog(make());
    support::SignalLog log(pDialog.get(), {"accepted", "SignalCancel"});
    // exec() blocks until the dialog ends, so the handler that sends the requests must be in place
    // before the call.
    support::NextModal act([&](QWidget *) {
        for (const QByteArray &request : requests)
            QMetaObject::invokeMethod(pDialog.get(), request);
        // Nothing happens before the poll.
        QVERIFY(pDialog->isVisible());
    });
    QCOMPARE(pDialog->exec(), result);
    QCOMPARE(log.take(), expectedLog);
}

void BusyDialogTest::stopsAtOnce_data()
{
    addKinds();
}

void BusyDialogTest::stopsAtOnce()
{
    QFETCH(MakeDialog, make);

    const std::unique_ptr<vorel::BaseDialog> pDialog(make());
    pDialog->show();
    // Leaves a rejection pending on purpose. The immediate stop must hide the dialog without
    // waiting for a poll, and must end it as Accepted in spite of that request.
    QMetaObject::invokeMethod(pDialog.get(), "OnStopChaseByReject");
    QMetaObject::invokeMethod(pDialog.get(), "OnImmediatelyStopChase");
    QVERIFY(pDialog->isHidden());
    QCOMPARE(pDialog->result(), int(QDialog::Accepted));

    // The request was forgotten: a later poll does nothing.
    support::SignalLog log(pDialog.get(), {"accepted", "rejected"});
    // Calls the poll slot directly instead of waiting for its timer. A rejection still pending
    // would show up here as a logged "rejected".
    QMetaObject::invokeMethod(pDialog.get(), "OnTimeOut");
    QCOMPARE(log.take(), "");
}

void BusyDialogTest::showsOnlyValidPercentages_data()
{
    addKinds();
}

void BusyDialogTest::showsOnlyValidPercentages()
{
    QFETCH(MakeDialog, make);

    const std::unique_ptr<vorel::BaseDialog> pDialog(make());
    QLabel *pLabel = busyLabel(pDialog.get());
    // 101 and -1 lie just outside the range. They are sent before any valid value, so the label
    // must still have no text afterwards; the two ends, 0 and 100, are then accepted.
    for (int iValue : {101, -1})
        QMetaObject::invokeMethod(pDialog.get(), "OnSetProgressValue", Q_ARG(int, iValue));
    QCOMPARE(pLabel->text(), "");
    QMetaObject::invokeMethod(pDialog.get(), "OnSetProgressValue", Q_ARG(int, 0));
    QCOMPARE(pLabel->text(), "0%");
    QMetaObject::invokeMethod(pDialog.get(), "OnSetProgressValue", Q_ARG(int, 100));
    QCOMPARE(pLabel->text(), "100%");
}

void BusyDialogTest::imageDialogIsBareByDefault()
{
    // A child is never visible while its window is hidden, so the dialog is shown first; otherwise
    // the checks for hidden parts would pass whatever the dialog did.
    vorel::ChaseImageDialog dialog;
    dialog.show();
    QCOMPARE(dialog.size(), QSize(290, 200));
    QCOMPARE(dialog.windowTitle(), "Loading...");
    QVERIFY(!dialog.baseTitle()->isVisible());
    QVERIFY(!dialog.getBottomWidget()->isVisible());
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));

    // With true as the last argument the dialog offers a way out: the cancel button and the
    // title's close button appear, while the confirm and maximise buttons stay away.
    vorel::ChaseDialog cancellable(nullptr, QString(), "Searching recordings", true);
    cancellable.show();
    QCOMPARE(cancellable.size(), QSize(280, 190));
    QVERIFY(cancellable.getCancelButtom()->isVisible());
    QVERIFY(!cancellable.getConfirmButtom()->isVisible());
    QVERIFY(cancellable.baseTitle()->closeButtonShow() && !cancellable.baseTitle()->maxButtonShow());
}

void BusyDialogTest::animatesOnlyWhileShown()
{
    QTemporaryDir folder;
    const QString strGif = folder.filePath("busy.gif");
    QFile file(strGif);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The bytes contain zeros, so the length comes from sizeof, less one for the terminating zero
    // that the string literal adds.
    file.write(g_gif, sizeof g_gif - 1);
    file.close();

    vorel::ChaseDialog movieDialog(nullptr, strGif);
    QMovie *pMovie = busyLabel(&movieDialog)->movie();
    QVERIFY(pMovie && pMovie->isValid());
    // Checked before show(), so that the Running state below is known to come from showing the
    // dialog and not from its construction.
    QVERIFY(pMovie->state() != QMovie::Running);
    movieDialog.show();
    QCOMPARE(pMovie->state(), QMovie::Running);
    movieDialog.hide();
    QVERIFY(pMovie->state() != QMovie::Running);
    // The percentage replaces the movie for good.
    movieDialog.show();
    // The dialog has just been shown again, which restarted the movie, so the NotRunning state
    // that follows is the work of the percentage.
    movieDialog.OnSetProgressValue(40);
    QCOMPARE(pMovie->state(), QMovie::NotRunning);

    vorel::ChaseImageDialog imageDialog;
    // Counts 0 before showing, 1 while shown and 0 again after the end, so the animation timer
    // neither starts early nor runs on in a hidden dialog.
    QCOMPARE(fastTimers(&imageDialog), 0);
    imageDialog.show();
    QCOMPARE(fastTimers(&imageDialog), 1);
    imageDialog.OnStopChaseByAccept();
    // The request waits for the poll, so the check has to keep the event loop running until the
    // dialog hides.
    QTRY_VERIFY(imageDialog.isHidden());
    QCOMPARE(fastTimers(&imageDialog), 0);
}

HALVEX_TEST_MAIN(BusyDialogTest)
#include "BusyDialogTest.moc"
