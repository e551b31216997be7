/*
 * Feeds fractions to the progress dialog and checks the percentage on its bar and the way it ends.
 * A fraction of 1 or more finishes it as accepted, while the cancel button rejects it and emits
 * SignalCancel. The last two tests are about the dialog's own timer: a tick must do nothing once
 * the dialog is finished and hidden, but must end an exec() that starts after the work is done.
 */
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Dialogs/Progress.h>
#include <vorel/Dialogs/ProgressBar.h>

#include <QLabel>

#include <limits>

namespace {

// The slots are protected: hosts reach them by name, as here.
void feed(vorel::Progress &dialog, float fFraction)
{
    // invokeMethod returns false if there is no slot of that name and signature, so a renamed slot
    // fails here. A failed QVERIFY leaves only this helper; the calling test carries on.
    QVERIFY(QMetaObject::invokeMethod(&dialog, "OnProgressChanged", Q_ARG(float, fFraction)));
}

int barValue(vorel::Progress &dialog)
{
    return dialog.findChild<vorel::ProgressBar *>("pProgressBar")->value();
}

} // namespace

class ProgressTest : public QObject
{
    Q_OBJECT

private slots:
    void showsWholePercents_data();
    void showsWholePercents();
    void cancelReportsOnce();
    void finishedDialogStaysQuietWhileHidden();
    void execAfterTheEndFinishesAtTheNextTick();
};

// Percentages are cut, not rounded: 0.999 shows 99, and only a full 1 accepts. Values above 1, up
// to infinity, are held at 100 and accept too. Those far below zero or not a number leave the bar
// at the 7 that the test sets first.
void ProgressTest::showsWholePercents_data()
{
    QTest::addColumn<float>("fraction");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("accepted");

    const float fInfinity = std::numeric_limits<float>::infinity();
    QTest::newRow("half") << 0.5F << 50 << false;
    QTest::newRow("nearly done") << 0.999F << 99 << false;
    // 0.29 times 100 is 28.999... in double, but 29 in float.
    QTest::newRow("float product") << 0.29F << 29 << false;
    QTest::newRow("done") << 1.0F << 100 << true;
    QTest::newRow("past the end") << 1.5F << 100 << true;
    QTest::newRow("huge") << 1e10F << 100 << true;
    QTest::newRow("infinite") << fInfinity << 100 << true;
    QTest::newRow("far below") << -1e10F << 7 << false;
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 7 << false;
}

void ProgressTest::showsWholePercents()
{
    QFETCH(float, fraction);
    QFETCH(int, shown);
    QFETCH(bool, accepted);

    vorel::Progress dialog;
    support::SignalLog log(&dialog, {"accepted"});
    // Gives the bar a known value other than 0, so that an ignored fraction can be told from one
    // that was turned into 0.
    feed(dialog, 0.07F);
    feed(dialog, fraction);
    QCOMPARE(barValue(dialog), shown);
    QCOMPARE(log.take(), accepted ? "accepted" : "");
}

void ProgressTest::cancelReportsOnce()
{
    vorel::Progress dialog;
    QCOMPARE(dialog.size(), QSize(374, 184));
    QCOMPARE(dialog.windowTitle(), "Progress");
    dialog.SetProgressText("Exporting Main gate, 09:00 to 10:00");
    QCOMPARE(dialog.findChild<QLabel *>("pProgressLabel")->text(), "Exporting Main gate, 09:00 to 10:00");
    support::SignalLog log(&dialog, {"SignalCancel"});
    dialog.show();
    QVERIFY(!dialog.getConfirmButtom()->isVisible());
    QTest::mouseClick(dialog.getCancelButtom(), Qt::LeftButton);
    // The log must hold the signal exactly once, so a second report of the same click would fail
    // the comparison.
    QCOMPARE(log.take(), "SignalCancel");
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void ProgressTest::finishedDialogStaysQuietWhileHidden()
{
    vorel::Progress dialog;
    dialog.show();
    feed(dialog, 1.0F);
    QVERIFY(dialog.isHidden());
    // The log starts after the dialog has finished, so it leaves out the signals of that end and
    // would catch only a repeat caused by the tick below.
    support::SignalLog log(&dialog, {"accepted", "finished"});
    // What the 100 ms timer calls.
    QVERIFY(QMetaObject::invokeMethod(&dialog, "OnUpdateBar"));
    QCOMPARE(log.take(), "");
}

void ProgressTest::execAfterTheEndFinishesAtTheNextTick()
{
    vorel::Progress dialog;
    // The end arrives before exec(), so no further fraction will come. If the timer tick did not
    // notice the full bar, exec() would never return.
    feed(dialog, 1.0F);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
}

HALVEX_TEST_MAIN(ProgressTest)
#include "ProgressTest.moc"
