/*
 * Fills a page with cards whose buttons open dialogs, each showing another way a host can run one.
 * The dialogs opened here directly live on the stack of the button's handler and block in exec(),
 * so the timers and lambdas that feed them may refer to locals of that handler. What the user
 * chose, or how the work ended, is then written to the card's result line. A small helper struct
 * lays out each card; it is a local, but the widgets it points to belong to the card and outlive
 * it.
 */
#include "Page.h"
#include "SampleData.h"

#include <vorel/Dialogs/BaseDialog.h>
#include <vorel/Dialogs/ChaseDialog.h>
#include <vorel/Dialogs/ChaseImageDialog.h>
#include <vorel/Dialogs/Progress.h>
#include <vorel/Dialogs/WarningDlg.h>
#include <vorel/Windows/BaseTitle.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace showcase {
namespace {

const QString g_strSearching = QStringLiteral(":/images/dialogs/searching.gif");
const QString g_strRing = QStringLiteral(":/images/dialogs/busy-ring.png");

QIcon appIcon()
{
    return QIcon(":/images/dialogs/title-app.png");
}

/// Opener buttons in a row under the hint, and a line that reports what the last dialog gave back.
struct OpenerCard
{
    // Builds the column in a fixed order: hint at index 0, button row at 1, result line at 2, then
    // the stretch. Code that inserts into the column relies on these indexes.
    OpenerCard(QWidget *pBody, const QString &strHint)
        : pLayout(new QVBoxLayout(pBody))
        , pButtons(new QHBoxLayout)
        , pResult(makeHint(QString()))
    {
        pLayout->addWidget(makeHint(strHint));
        pLayout->addLayout(pButtons);
        pLayout->addWidget(pResult);
        pLayout->addStretch();
        // This trailing stretch keeps the buttons at the left and must stay the last item, since
        // add() inserts in front of it.
        pButtons->addStretch();
    }

    // With the stretch alone the count is 1 and the button goes to index 0; the next one goes to
    // 1, so buttons stand in the order of the calls.
    void add(QPushButton *pButton) { pButtons->insertWidget(pButtons->count() - 1, pButton); }

    // Plain pointers to objects that the body owns, so a copy of the struct is cheap and
    // destroying one deletes nothing.
    QVBoxLayout *pLayout;
    QHBoxLayout *pButtons;
    QLabel *pResult;
};

// Builds the form with sample values. The fields are not handed out, so the caller learns which
// button closed the dialog but not what was typed.
QWidget *cameraSettingsForm(int iCamera)
{
    auto *pForm = new QWidget;
    auto *pLayout = new QFormLayout(pForm);
    pLayout->setContentsMargins(0, 12, 0, 12);
    auto *pName = new QLineEdit(cameraName(iCamera));
    auto *pAddress = new QLineEdit(cameraAddress(iCamera));
    auto *pStream = new QComboBox;
    pStream->addItems({"Main stream, 2560 x 1440", "Sub stream, 704 x 576"});
    auto *pDays = new QSpinBox;
    pDays->setRange(1, 90);
    pDays->setValue(30);
    pDays->setSuffix(" days");
    auto *pMotion = new QCheckBox("Record on motion only");
    pMotion->setChecked(true);
    auto *pPreview = new QLabel;
    pPreview->setPixmap(QPixmap::fromImage(cameraPicture(iCamera, {240, 135})));
    // A row with a single widget spans both columns.
    pLayout->addRow(pPreview);
    pLayout->addRow("Name", pName);
    pLayout->addRow("Address", pAddress);
    pLayout->addRow("Stream", pStream);
    pLayout->addRow("Keep recordings", pDays);
    // The empty label puts the check box in the field column, in line with the inputs above.
    pLayout->addRow(QString(), pMotion);
    return pForm;
}

void openCameraSettings(QWidget *pParent, QLabel *pResult)
{
    vorel::BaseDialog dialog(pParent);
    dialog.setTitle("Camera settings - " + cameraName(1));
    dialog.baseTitle()->setTitleIcon(appIcon());
    dialog.setCenterWidget(cameraSettingsForm(1));
    dialog.setConfirmButtonText("Save");
    dialog.setResizeAtrrib(true);
    dialog.resize(420, 470);
    // Blocks until the dialog closes. Any result but Accepted, whatever way it came about, counts
    // as leaving the settings alone.
    const int iResult = dialog.exec();
    pResult->setText(iResult == QDialog::Accepted ? "The settings of " + cameraName(1) + " were saved."
                                                  : "The settings were left as they were.");
}

// Shows a dialog with a default text in place of a centre widget. There is nothing to confirm, so
// the result of exec() is dropped.
void openEmptyShell(QWidget *pParent)
{
    vorel::BaseDialog dialog(false, false, false, false, true, false, true, pParent);
    dialog.setTitle("Recording schedule");
    dialog.setDefaultText("No schedule template has been chosen for " + siteNames().value(1) + " yet.", 11, true);
    dialog.setCancelButtonText("Close");
    dialog.resize(380, 240);
    dialog.exec();
}

void addShellCard(Page *pPage)
{
    QWidget *pBody = pPage->addCard("Dialog shell", 0, 0);
    OpenerCard card(pBody, "The frame of every dialog: a title bar that moves it, a centre for the form and a bottom "
                           "bar with Confirm and Cancel. Drag an edge to resize it.");

    // The title bar alone, as the dialogs draw it.
    auto *pTitle = new vorel::BaseTitle(true, true, true, true, true);
    pTitle->setTitle("Camera settings - " + cameraName(0));
    pTitle->setTitleIcon(appIcon());
    // Here the bar sits in a card and not on top of a dialog, so moving the window by it is
    // switched off.
    pTitle->SetOpenWidgetMoveEnable(false);
    // Index 1 is between the hint and the button row, which moves down to 2.
    card.pLayout->insertWidget(1, pTitle);

    // Capturing by value copies the three pointers of `card`, so the handler still works after
    // this function has returned.
    card.add(
        pPage->addOpener("camera-settings", "Camera settings...", [=] { openCameraSettings(pBody, card.pResult); }));
    card.add(pPage->addOpener("empty-shell", "Empty dialog...", [=] { openEmptyShell(pBody); }));
}

void addMessageCard(Page *pPage)
{
    QWidget *pBody = pPage->addCard("Message boxes", 0, 1);
    OpenerCard card(pBody, "Modal messages with a single Close button, and questions with Confirm and Cancel.");
    // Taken out of the card so that the handlers capture just the label.
    QLabel *pResult = card.pResult;

    card.add(pPage->addOpener("message", "Storage full...", [=] {
        const QImage picture(":/images/dialogs/storage-warning.png");
        vorel::WarningDlg::ShowMessageInfo("Recording",
                                           "The storage volume of " + siteNames().value(0)
                                               + " is full.\nRecording of 4 cameras has stopped.",
                                           picture, pBody);
    }));
    card.add(pPage->addOpener("lost-cameras", "Lost cameras...", [=] {
        QStringList lines{"These cameras sent no video for 5 minutes:"};
        // Cameras 2 to 5, so the message has four camera lines below its heading.
        for (int i = 2; i < 6; ++i)
            lines << "    " + cameraName(i) + "  (" + cameraAddress(i) + ")";
        vorel::WarningDlg::ShowMessageInfo("Video loss", lines, pBody);
    }));
    card.add(pPage->addOpener("confirmation", "Delete layout...", [=] {
        // Unlike the two messages above, this one asks a question, so its answer is kept and
        // reported.
        const int iAnswer = vorel::WarningDlg::CheckMessageInfo(
            "Delete layout", "Delete the split layout \"Lobby 2 x 2\"?\nViews that use it return to 1 x 1.", pBody);
        pResult->setText(iAnswer == QDialog::Accepted ? "The layout was deleted." : "The layout was kept.");
    }));
}

void addProgressCard(Page *pPage)
{
    QWidget *pBody = pPage->addCard("Progress", 1, 0);
    OpenerCard card(pBody, "Closes itself when the bar is full; Cancel reports that the user gave up.");
    QLabel *pResult = card.pResult;

    card.add(pPage->addOpener("export-progress", "Export recordings...", [=] {
        vorel::Progress dialog(pBody);
        dialog.SetProgressText("Exporting " + cameraName(0) + "...");
        // Room for the whole bar, whose form is wider than the default margins leave.
        dialog.setCenterMargins(12, 0, 12, 0);
        // Grows by 0.03 every 400 ms. From 0.42 it stands at 0.99 after 19 ticks and at about 1.02
        // after 20, some 8 seconds in; it is not clamped here.
        float fDone = 0.42F;
        // Declared after the dialog and the value, so it is destroyed before them and cannot fire
        // into locals that are gone.
        QTimer feeder;
        // What a host's export job reports, here made up.
        QObject::connect(&feeder, &QTimer::timeout, &dialog, [&] {
            fDone += 0.03F;
            // The slot is found by name at run time, and the argument type has to match its
            // signature: a double would compile, but the call would fail with a warning.
            QMetaObject::invokeMethod(&dialog, "OnProgressChanged", Q_ARG(float, fDone));
        });
        // Sent once before exec(), so the bar opens at its starting value and does not wait 400 ms
        // for the first tick.
        QMetaObject::invokeMethod(&dialog, "OnProgressChanged", Q_ARG(float, fDone));
        feeder.start(400);
        const bool bDone = dialog.exec() == QDialog::Accepted;
        pResult->setText(bDone ? "3 recordings were exported." : "The export was cancelled.");
    }));
}

void addBusyCard(Page *pPage)
{
    QWidget *pBody = pPage->addCard("Busy dialogs", 1, 1);
    OpenerCard card(pBody, "Shown while the host works. They close on the host's request; the one with a Cancel "
                           "button also lets the user give up.");
    QLabel *pResult = card.pResult;

    card.add(pPage->addOpener("searching", "Search recordings...", [=] {
        vorel::ChaseDialog dialog(pBody, g_strSearching, "Searching recordings", true);
        // Cancel empties the line of an earlier result; the text for this run is written when
        // exec() returns.
        QObject::connect(&dialog, SIGNAL(SignalCancel()), pResult, SLOT(clear()));
        // The dialog is the context object, so if the user cancels within the 4 seconds, its
        // destruction also drops the pending call.
        QTimer::singleShot(4000, &dialog, &vorel::ChaseDialog::OnStopChaseByAccept);
        pResult->setText(dialog.exec() == QDialog::Accepted ? "12 recordings found." : "The search was stopped.");
    }));
    card.add(pPage->addOpener("connecting", "Connect to site...", [=] {
        vorel::ChaseImageDialog dialog(pBody, g_strRing, "Connecting", false, false);
        int iPercent = 0;
        QTimer steps;
        QObject::connect(&steps, &QTimer::timeout, &dialog, [&] {
            iPercent += 10;
            dialog.OnSetProgressValue(iPercent);
            // The test for exactly 100 holds because the count starts at 30 and grows by 10: seven
            // ticks, about 2.1 seconds. A start such as 35 would step over 100 and the dialog
            // would not be stopped.
            if (iPercent == 100)
                dialog.OnStopChaseByAccept();
        });
        dialog.OnSetProgressValue(30);
        // Matches the value just shown, so the first tick goes on to 40 instead of falling back to
        // 10.
        iPercent = 30;
        steps.start(300);
        dialog.exec();
        pResult->setText("Connected to " + siteNames().value(2) + ".");
    }));
}

} // namespace

// In pages/dialogs/NoticeCards.cpp: toasts, the warning popup and the main window.
void addNoticeCards(Page *pPage, int iRow);

void fillDialogsPage(Page *pPage)
{
    addShellCard(pPage);
    addMessageCard(pPage);
    addProgressCard(pPage);
    addBusyCard(pPage);
    addNoticeCards(pPage, 2);
    // Row 3 holds no card from this function; its stretch takes the spare height and keeps the
    // cards together at the top.
    pPage->grid()->setRowStretch(3, 1);
}

} // namespace showcase
