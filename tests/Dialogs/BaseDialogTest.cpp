/*
 * Tests a frameless dialog made of a title, a centre and a bottom row with confirm and cancel
 * buttons. Each button can act on the dialog or only send its signal, so the tests click it both
 * ways and compare the log, in which the order of signals counts. Other tests replace the centre
 * widget, whose ownership passes to the dialog, and check guarded pointers to see which widget was
 * deleted. The rest cover the placeholder text, fixed sizes and a host that deletes the dialog
 * from a slot.
 */
#include "Support/Input.h"
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Dialogs/BaseDialog.h>
#include <vorel/Windows/BaseTitle.h>

#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

namespace {

QToolButton *titleButton(vorel::BaseDialog &dialog, const char *szName)
{
    return dialog.baseTitle()->findChild<QToolButton *>(szName);
}

// Null once a real centre widget has taken the placeholder's place.
QLabel *placeholder(vorel::BaseDialog &dialog)
{
    return dialog.findChild<QLabel *>("m_labelNULL");
}

/// Counts the close requests that reach a widget; a hidden dialog ignores them otherwise.
class CloseCounter : public QObject
{
public:
    explicit CloseCounter(QWidget *pWidget) { pWidget->installEventFilter(this); }
    int iCount = 0;

protected:
    bool eventFilter(QObject *, QEvent *pEvent) override
    {
        // The comparison adds 1 for a close event and 0 for the rest. Returning false lets the
        // event go on to the widget, which still closes as usual.
        iCount += pEvent->type() == QEvent::Close;
        return false;
    }
};

} // namespace

class BaseDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void startsWithPlaceholderAndAllButtons();
    void bottomButtonsActOrOnlySignal_data();
    void bottomButtonsActOrOnlySignal();
    void closeButtonActionCanBeSwitched();
    void doubleClickOnTheTitleDoesNothing();
    void defaultTextIsFilledInOnePass();
    void centreWidgetIsGuarded();
    void fixesItsPartsToASize();
    void survivesDeletionByTheHost();
};

void BaseDialogTest::startsWithPlaceholderAndAllButtons()
{
    vorel::BaseDialog dialog(nullptr);
    QCOMPARE(dialog.objectName(), "BaseDialog");
    // Masked to the two flags of interest, since a window may carry more.
    QCOMPARE(dialog.windowFlags() & (Qt::Dialog | Qt::FramelessWindowHint), Qt::Dialog | Qt::FramelessWindowHint);
    QCOMPARE(placeholder(dialog)->text(), "null content");
    QCOMPARE(dialog.getConfirmButtom()->text(), "Confirm");
    QCOMPARE(dialog.getCancelButtom()->text(), "Cancel");
    QCOMPARE(dialog.toplevelContentsMargins(), QMargins(1, 1, 1, 1));
    QCOMPARE(dialog.findChild<QStatusBar *>("ToolMainWindow__Statusbar")->size(), QSize(16, 16));
    dialog.show();
    vorel::BaseTitle *pTitle = dialog.baseTitle();
    QVERIFY(pTitle->appButtonShow() && pTitle->optionButtonShow() && pTitle->minButtonShow() && pTitle->maxButtonShow()
            && pTitle->closeButtonShow());
    QVERIFY(dialog.isEnabledMinConnection() && dialog.isEnabledMaxConnection() && dialog.isEnabledCloseConnection());

    vorel::BaseDialog bare(false, false, false, false, true, false, true);
    // A child of a hidden window is never visible, so without this the check on the confirm button
    // would prove nothing.
    bare.show();
    QVERIFY(!bare.baseTitle()->minButtonShow());
    QVERIFY(!bare.getConfirmButtom()->isVisible() && !bare.getConfirmButtom()->isEnabled());
}

void BaseDialogTest::bottomButtonsActOrOnlySignal_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("acting");
    QTest::addColumn<QString>("signalling");

    // An acting confirm button sends only accepted, with no signal of its own. The cancel button
    // differs: it sends its own signal in both modes, and after rejected when it acts.
    QTest::newRow("confirm") << true << "accepted"
                             << "signalConfirmButtonClicked";
    QTest::newRow("cancel") << false << "rejected signalCancelButtonClicked"
                            << "signalCancelButtonClicked";
}

void BaseDialogTest::bottomButtonsActOrOnlySignal()
{
    QFETCH(bool, confirm);
    QFETCH(QString, acting);
    QFETCH(QString, signalling);

    vorel::BaseDialog dialog(nullptr);
    dialog.setModal(true);
    support::SignalLog log(&dialog,
                           {"accepted", "rejected", "signalConfirmButtonClicked", "signalCancelButtonClicked"});
    QPushButton *pButton = confirm ? dialog.getConfirmButtom() : dialog.getCancelButtom();
    dialog.show();
    QTest::mouseClick(pButton, Qt::LeftButton);
    QCOMPARE(log.take(), acting);
    QCOMPARE(dialog.result(), int(confirm ? QDialog::Accepted : QDialog::Rejected));
    QVERIFY(dialog.isHidden());

    // The same dialog is used again, so the switch must also work after the dialog has been shown
    // and closed once.
    if (confirm)
        dialog.setConfirmButtonBehavior(false);
    else
        dialog.setCancelButtonBehavior(false);
    dialog.show();
    QTest::mouseClick(pButton, Qt::LeftButton);
    QCOMPARE(log.take(), signalling);
    // With its action off, the button leaves it to the host to close the dialog.
    QVERIFY(dialog.isVisible());
}

void BaseDialogTest::closeButtonActionCanBeSwitched()
{
    vorel::BaseDialog dialog(nullptr);
    CloseCounter closes(&dialog);
    support::SignalLog log(&dialog, {"signalCloseButtonClicked", "rejected"});
    dialog.show();
    QTest::mouseClick(titleButton(dialog, "btnClose"), Qt::LeftButton);
    // The signal comes first, so a host hears of the click while the dialog has not been rejected
    // yet.
    QCOMPARE(log.take(), "signalCloseButtonClicked rejected");

    dialog.setCloseBtnBehavior(false);
    QVERIFY(!dialog.isEnabledCloseConnection());
    dialog.show();
    // The click is still signalled, but the dialog stays open.
    QTest::mouseClick(titleButton(dialog, "btnClose"), Qt::LeftButton);
    QCOMPARE(log.take(), "signalCloseButtonClicked");
    QVERIFY(dialog.isVisible());

    // Turned on twice on purpose: a second connection would make one click ask for two closes. The
    // dialog is hidden after the first, so only the counter could tell.
    dialog.setCloseBtnBehavior(true);
    dialog.setCloseBtnBehavior(true);
    // The filter has counted since the dialog was made, so the close from the first click has to
    // be dropped.
    closes.iCount = 0;
    QTest::mouseClick(titleButton(dialog, "btnClose"), Qt::LeftButton);
    QCOMPARE(closes.iCount, 1);
    QVERIFY(dialog.isHidden());

    // The visibility setter reaches the title and its signal.
    support::SignalLog titleLog(dialog.baseTitle(), {"signalCloseButtonShowChanged"});
    dialog.setCloseButtonVisible(false);
    QCOMPARE(titleLog.take(), "signalCloseButtonShowChanged(false)");
    QVERIFY(!titleButton(dialog, "btnClose")->isEnabled());
}

void BaseDialogTest::doubleClickOnTheTitleDoesNothing()
{
    vorel::BaseDialog dialog(nullptr);
    dialog.show();
    const QRect before = dialog.geometry();
    // A frameless window might well be maximised this way; this dialog must keep its geometry.
    support::doubleClick(dialog.baseTitle(), QPoint(100, 10));
    QCOMPARE(dialog.geometry(), before);
    QVERIFY(!dialog.isMaximized());
}

void BaseDialogTest::defaultTextIsFilledInOnePass()
{
    vorel::BaseDialog dialog(nullptr);
    // The "%2" in the text is the trap: with chained arg() calls it would be taken for a place
    // marker and replaced by a later argument.
    dialog.setDefaultText("Export 100%2 done", 12, true);
    QCOMPARE(placeholder(dialog)->text(), "<html><head/><body><p align=\"center\"><span style=\" font-size:12pt; "
                                          "font-weight:600;\">Export 100%2 done</span></p></body></html>");
    // Without the bold argument the font-weight part is left out altogether.
    dialog.setDefaultText("No recordings", 9);
    QVERIFY(placeholder(dialog)->text().contains("<span style=\" font-size:9pt;\">No recordings</span>"));

    // The first call replaces the placeholder with a new widget, and later calls return that same
    // one.
    QWidget *pCentre = dialog.getSetupUiWidget();
    QCOMPARE(dialog.getSetupUiWidget(), pCentre);
    QVERIFY(!placeholder(dialog));
    // With the placeholder gone there is nowhere to put the text, and neither form may touch the
    // deleted label.
    dialog.setDefaultText("ignored");
    dialog.setDefaultText("ignored", 12);
}

void BaseDialogTest::centreWidgetIsGuarded()
{
    vorel::BaseDialog dialog(nullptr);
    dialog.show();
    QPointer<QWidget> pOwn = dialog.getSetupUiWidget();

    // The same widget passed back in stays.
    dialog.setCenterWidget(pOwn);
    QCOMPARE(dialog.getSetupUiWidget(), pOwn.data());

    // A child of the old centre becomes the new one and survives the old one's deletion.
    auto *pInner = new QLabel("Camera settings", pOwn);
    // The new widget has to leave its old parent before that parent is deleted, or it would go
    // with it.
    dialog.setCenterWidget(pInner);
    QVERIFY(!pOwn);
    QCOMPARE(dialog.getSetupUiWidget(), pInner);
    // Waits while events are handled, as the new centre need not be visible at once.
    QTRY_VERIFY(pInner->isVisible());

    // Deleted by the host: the dialog makes a fresh one.
    delete pInner;
    // Shows that the dialog notices the deletion and does not return the stale pointer.
    QPointer<QWidget> pFresh = dialog.getSetupUiWidget();
    QVERIFY(pFresh && dialog.isAncestorOf(pFresh));

    // Null only empties the centre, deleting the old one.
    dialog.setCenterWidget(nullptr);
    QVERIFY(!pFresh);
    // Asking again after the centre was emptied makes another widget inside the dialog.
    QVERIFY(dialog.isAncestorOf(dialog.getSetupUiWidget()));
}

void BaseDialogTest::fixesItsPartsToASize()
{
    vorel::BaseDialog dialog(nullptr);
    QWidget *pCentre = dialog.getSetupUiWidget();
    // Left, top, right and bottom. They shrink the centre but not the border around it: 400 - 20 -
    // 20 = 360 wide and 218 - 5 - 5 = 208 high.
    dialog.setCenterMargins(20, 5, 20, 5);
    dialog.SetFixedSize(400, 300);
    QCOMPARE(dialog.size(), QSize(400, 300));
    // The title and the bottom row take the other 82 of the 300 pixels.
    QCOMPARE(dialog.findChild<QWidget *>("mainBorder")->size(), QSize(400, 218));
    QCOMPARE(pCentre->size(), QSize(360, 208));

    dialog.setTitleVisible(false);
    dialog.setBottomVisible(false);
    // The sizes are worked out again on this call; with the title and bottom hidden, the border
    // gets the full 200.
    dialog.SetFixedSize(QSize(300, 200));
    QCOMPARE(dialog.findChild<QWidget *>("mainBorder")->size(), QSize(300, 200));
}

void BaseDialogTest::survivesDeletionByTheHost()
{
    auto *pDialog = new vorel::BaseDialog(nullptr);
    const QPointer<vorel::BaseDialog> pGuard(pDialog);
    // QDialog signals finished after rejected: a host deletes the dialog from the last of them.
    connect(pDialog, &QDialog::finished, pDialog, [pDialog] { delete pDialog; });
    pDialog->show();
    // The cancel button normally sends its own signal after rejected, and by then the dialog is
    // gone. The click handler has to notice that before it goes on.
    QTest::mouseClick(pDialog->getCancelButtom(), Qt::LeftButton);
    QVERIFY(!pGuard);
}

HALVEX_TEST_MAIN(BaseDialogTest)
#include "BaseDialogTest.moc"
