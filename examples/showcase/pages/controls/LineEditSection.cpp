/*
 * Fills a gallery section with line edits: plain ones, ones that refuse certain characters, and
 * ones that show a state. Validators and patterns guard the input, while hint labels or the
 * field's own state reflect what was typed, through signals connected in each helper. Nothing is
 * stored; "Saved" and "Export file" only change a label. One field is kept reachable for a scene
 * that inserts a refused character after bringing the section to the front.
 */
#include "Page.h"
#include "SampleData.h"

#include <vorel/Common/InputValidation.h>
#include <vorel/Common/IntValidator.h>
#include <vorel/Common/RegExpValidator.h>
#include <vorel/Controls/LineEditInterger.h>
#include <vorel/Controls/MultiStateLineEdit.h>
#include <vorel/Controls/MultiStatePushButton.h>
#include <vorel/Controls/PasswordLineEdit.h>
#include <vorel/Controls/PlaceholdLineEdit.h>
#include <vorel/Controls/ValidateLineEditEx.h>

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>

namespace showcase {
namespace {

void addPlainEdits(QWidget *pBody)
{
    auto *pName = new vorel::LineEdit;
    pName->setText(cameraName(0));
    auto *pStatus = makeHint("Edit the name and press Enter");
    QObject::connect(pName, &vorel::LineEdit::SignalEditingFinished, pStatus,
                     [=](const QString &strText) { pStatus->setText("Saved \"" + strText + '"'); });

    auto *pLimited = new vorel::LineEdit;
    // setValidator does not take ownership, so the edit is passed as the validator's parent and
    // deletes it along with itself. The limit counts bytes rather than characters, as the tooltip
    // explains.
    pLimited->setValidator(new vorel::RegExpValidator(16, pLimited));
    pLimited->setText(cameraName(3));
    pLimited->setToolTip("At most 16 bytes; a Chinese character takes two or three");

    auto *pPort = new vorel::LineEdit;
    // Both bounds are included, so 1 and 65535 are accepted while 0 and 65536 fall outside.
    pPort->setValidator(new vorel::IntValidator(1, 65535, pPort));
    pPort->setText("554");

    auto *pPassword = new vorel::PasswordLineEdit;
    pPassword->setText("admin1234");

    auto *pSearch = new vorel::PlaceholdLineEdit;
    pSearch->setPlaceholderText("Recording note");
    pSearch->SetToolTips("Shown with the recording in the archive");

    auto *pDisabled = new vorel::LineEdit;
    pDisabled->setText(cameraAddress(0));
    pDisabled->setEnabled(false);

    auto *pDays = new vorel::LineEditInterger;
    pDays->setRange(1, 90);
    pDays->setValue(30);
    pDays->setSuffix(" days");

    auto *pForm = new QFormLayout(pBody);
    pForm->addRow("Camera", pName);
    pForm->addRow("", pStatus);
    pForm->addRow("Short name", pLimited);
    pForm->addRow("RTSP port", pPort);
    pForm->addRow("Password", pPassword);
    pForm->addRow("Note", pSearch);
    pForm->addRow("Address", pDisabled);
    pForm->addRow("Keep recordings", pDays);
}

void addValidatingEdits(QWidget *pBody, QWidget *pSection, Page *pPage)
{
    auto *pExport = new vorel::ValidateLineEdit;
    pExport->setText(cameraName(1) + " 2026-12-28");
    auto *pAccepted = makeHint("Type / or : to see it refused");
    // Connected after the first text is set, so the instruction stays visible until the user
    // changes the name. A name of "gate" then reads "Export file: gate.mp4".
    QObject::connect(pExport, &vorel::ValidateLineEdit::SignalTextChanged, pAccepted,
                     [=](const QString &strText) { pAccepted->setText("Export file: " + strText + ".mp4"); });

    auto *pLayoutName = new vorel::ValidateLineEditEx;
    pLayoutName->setText("Night shift 2x2");
    pLayoutName->setToolTip("Refuses the apostrophe too");

    auto *pTag = new vorel::ValidateLineEdit;
    // The pattern describes what is refused, not what is allowed, and the second argument is the
    // explanation for the user. "Delivery" holds no digit and so passes.
    pTag->SetRegExp(QRegExp("[0-9]"), "A tag name holds no digits");
    pTag->setText("Delivery");

    auto *pRefused = new vorel::ValidateLineEdit;
    pRefused->setText(siteNames().value(0));

    auto *pForm = new QFormLayout(pBody);
    pForm->addRow("Export name", pExport);
    pForm->addRow("", pAccepted);
    pForm->addRow("Layout name", pLayoutName);
    pForm->addRow("Tag", pTag);
    pForm->addRow("Site", pRefused);

    // insert() adds the slash at the cursor like typed input and keeps the site name, whereas
    // setText() would replace it. The section is shown first so that the field is visible when it
    // takes the focus.
    pPage->addScene("line-edit-refused", [=] {
        showSection(pSection);
        pRefused->setFocus();
        pRefused->insert("/");
    });
}

void addStates(QWidget *pBody)
{
    auto *pGrid = new QGridLayout(pBody);
    // The three lists are read with the same index, so they must keep the same length and order.
    // Index 1, for example, pairs "Error" with an address whose last part, 300, is above the limit
    // of 255.
    const QStringList captions = {"Normal", "Error", "Tip"};
    const QStringList texts = {cameraAddress(4), "192.168.1.300", "Leave empty for DHCP"};
    // Kept as int because the edit and the button have separate State enums. One number is cast to
    // both, which holds only while the two enums give the three states equal values.
    const int states[] = {vorel::MultiStateLineEdit::NORMAL, vorel::MultiStateLineEdit::ERROR,
                          vorel::MultiStateLineEdit::TIP};
    for (int i = 0; i < captions.size(); ++i) {
        auto *pEdit = new vorel::MultiStateLineEdit;
        pEdit->setText(texts[i]);
        pEdit->setLineEditState(static_cast<vorel::MultiStateLineEdit::State>(states[i]));
        auto *pButton = new vorel::MultiStatePushButton;
        pButton->setText(captions[i]);
        pButton->setButtonState(static_cast<vorel::MultiStatePushButton::State>(states[i]));
        pGrid->addWidget(new QLabel(captions[i]), i, 0);
        pGrid->addWidget(pEdit, i, 1);
        pGrid->addWidget(pButton, i, 2);
    }

    auto *pDisabled = new vorel::MultiStateLineEdit;
    pDisabled->setText(cameraAddress(5));
    pDisabled->setEnabled(false);
    // Rows 3 and 4 are fixed by hand and follow the loop's rows 0 to 2. A fourth state would land
    // on this row, so these numbers would have to move down.
    pGrid->addWidget(new QLabel("Disabled"), 3, 0);
    pGrid->addWidget(pDisabled, 3, 1);

    // A live check: the field turns red while the address is not a plain IPv4 one.
    auto *pLive = new vorel::MultiStateLineEdit;
    pLive->setPlaceholderText("Type an IPv4 address");
    QObject::connect(pLive, &QLineEdit::textChanged, pLive, [=](const QString &strText) {
        // An empty field counts as fine, so it is not flagged before anything is typed. The check
        // runs on each change of the text, so an address that ParseIp4 rejects halfway is marked
        // until it is complete.
        const bool bFine = strText.isEmpty() || vorel::ParseIp4(strText);
        pLive->setLineEditState(bFine ? vorel::MultiStateLineEdit::NORMAL : vorel::MultiStateLineEdit::ERROR);
    });
    pGrid->addWidget(new QLabel("Live"), 4, 0);
    pGrid->addWidget(pLive, 4, 1, 1, 2);
    pGrid->setColumnStretch(1, 1);
    // Row 5 holds nothing; it takes the spare height and keeps the rows above together.
    pGrid->setRowStretch(5, 1);
}

} // namespace

// Hands the section to addValidatingEdits twice over: as the source of its card and as the target
// its scene has to show.
void fillLineEditSection(Page *pSection, Page *pPage)
{
    addPlainEdits(pSection->addCard("Line edits", 0, 0, 2, 1));
    addValidatingEdits(pSection->addCard("Refusing file-name characters", 0, 1), pSection, pPage);
    addStates(pSection->addCard("States", 1, 1));
}

} // namespace showcase
