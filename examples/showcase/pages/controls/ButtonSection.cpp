/*
 * Fills one gallery section with cards of buttons, labels and radio entries, each card built by
 * its own helper inside the body widget that addCard returns. A helper installs a layout on that
 * body, puts the controls into fixed sample states and, where a control reports something worth
 * showing, connects its signal to a hint label. Those hints start with hand-written text, because
 * the signals only report later changes. Qt parents own the widgets, and the lambdas hold copied
 * pointers to them; the one plain heap value, a click counter, is freed with its button.
 */
#include "Page.h"
#include "SampleData.h"

#include <vorel/Controls/ColorLabel.h>
#include <vorel/Controls/CommandButton.h>
#include <vorel/Controls/DelayButton.h>
#include <vorel/Controls/DelayMouseEnterToolButton.h>
#include <vorel/Controls/EditableLabel.h>
#include <vorel/Controls/IconButton.h>
#include <vorel/Controls/IconToolButton.h>
#include <vorel/Controls/Label.h>
#include <vorel/Controls/PushButton.h>
#include <vorel/Controls/RadioEditComb.h>
#include <vorel/Controls/RankButton.h>
#include <vorel/Controls/SelfDrawnButton.h>
#include <vorel/Controls/ToolButton.h>
#include <vorel/Controls/ToolPushButton.h>

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace showcase {
namespace {

// Packs the widgets to the left in the order given. The row has no parent while it is filled;
// addLayout hands it to pColumn, which also reparents the widgets to the card body. That only
// works because the callers create pColumn on the body before adding rows.
QHBoxLayout *addRow(QVBoxLayout *pColumn, std::initializer_list<QWidget *> widgets)
{
    auto *pRow = new QHBoxLayout;
    for (QWidget *pWidget : widgets)
        pRow->addWidget(pWidget);
    // The trailing stretch takes the spare width, so the buttons keep their own size instead of
    // spreading over the card.
    pRow->addStretch();
    pColumn->addLayout(pRow);
    return pRow;
}

void addPushButtons(QWidget *pBody)
{
    auto *pColumn = new QVBoxLayout(pBody);

    auto *pExport = new vorel::PushButton(showcaseIcon("base/camera"), "Export clip");
    pExport->setToolTip("Exports the selected recording");
    pExport->setCustomToolTip("Main gate, 14:02 to 14:07, about 48 MB");
    auto *pSave = new vorel::PushButton("Save & Close");
    // The size hint takes the ampersand for a mnemonic and leaves no room for it.
    pSave->setMinimumWidth(pSave->sizeHint().width() + pSave->fontMetrics().horizontalAdvance('&'));
    auto *pLive = new vorel::PushButton(showcaseIcon("buttons/play"), "Live view");
    pLive->setCheckable(true);
    pLive->setChecked(true);
    auto *pPurge = new vorel::PushButton(showcaseIcon("base/trash"), "Purge archive");
    pPurge->setEnabled(false);
    addRow(pColumn, {pExport, pSave});
    addRow(pColumn, {pLive, pPurge});

    // Too narrow for the icon beside the text, so only the text is drawn.
    auto *pNarrow = new vorel::PushButton(showcaseIcon("buttons/record"), "Record now");
    // The width is measured from the button's own font, so the 30 spare pixels stay the same
    // whatever the font is here. A much larger margin would make room for the icon again and lose
    // the case this button shows.
    pNarrow->setFixedWidth(pNarrow->fontMetrics().boundingRect("Record now").width() + 30);
    auto *pAck = new vorel::CommandButton;
    pAck->setText("Acknowledge alarm");
    addRow(pColumn, {pNarrow, pAck});

    auto *pSnapshot = new vorel::DelayButton(showcaseIcon("buttons/snapshot"), "Snapshot");
    pSnapshot->SetResponseTime(1000);
    auto *pSnapshotState = makeHint("Burst of stills from " + cameraName(1) + ": click as often as you like");
    // Both handlers below must see the same count, and a lambda that captures by copy cannot share
    // a plain int, so they copy a pointer to this one. The button's destroyed signal frees it,
    // which ties its life to the only object whose signals use it.
    int *pClicks = new int(0);
    QObject::connect(pSnapshot, &QPushButton::destroyed, [pClicks] { delete pClicks; });
    // The label is the context object, so this connection ends if the label is destroyed before
    // the button. The count goes up before it is shown, so the first click reads 1.
    QObject::connect(pSnapshot, &QPushButton::clicked, pSnapshotState, [=] {
        pSnapshotState->setText(QString("%1 stills taken, saving when you stop...").arg(++*pClicks));
    });
    // Closes a burst: after three clicks the label reads "3 stills taken", then "Saved 3 stills"
    // here. The text must be built before the reset, or it would report 0; the next burst starts
    // again from 1.
    QObject::connect(pSnapshot, &vorel::DelayButton::SignalDelayRelease, pSnapshotState, [=] {
        pSnapshotState->setText(QString("Saved %1 stills of %2").arg(*pClicks).arg(cameraName(1)));
        *pClicks = 0;
    });
    addRow(pColumn, {pSnapshot});
    pColumn->addWidget(pSnapshotState);
    pColumn->addStretch();
}

void addIconButtons(QWidget *pBody)
{
    auto *pColumn = new QVBoxLayout(pBody);
    // Each pair is an icon and its starting opacity. The values sit on both sides of the 0.5
    // threshold in the click handler, so the row has buttons that fade out first and buttons that
    // fade in first.
    const std::pair<const char *, float> faded[] = {
        {"base/camera", 1.0f}, {"buttons/alarm", 1.0f}, {"base/search", 0.45f}, {"base/close", 0.2f}};
    auto *pRow = new QHBoxLayout;
    for (const auto &[szImage, fOpacity] : faded) {
        auto *pButton = new vorel::IconButton;
        pButton->SetPixmap(showcaseIcon(szImage).pixmap(16));
        pButton->SetOpenAnimation(true);
        pButton->SetIconOpacity(fOpacity);
        pButton->setFixedSize(26, 26);
        // The direction is worked out from the opacity at the moment of the click, so no separate
        // flag is kept. At 1.0 the test is false and the icon fades out; at 0.45 or 0.2 it is true
        // and the icon fades in.
        QObject::connect(pButton, &QPushButton::clicked, pButton,
                         [pButton] { pButton->AnimateShow(pButton->GetIconOpacity() < 0.5f); });
        pRow->addWidget(pButton);
    }
    pRow->addStretch();
    pColumn->addLayout(pRow);
    pColumn->addWidget(makeHint("Click one to fade it in or out; the last two are half and nearly faded."));
    pColumn->addStretch();
}

void addToolButtons(QWidget *pBody)
{
    auto *pColumn = new QVBoxLayout(pBody);

    auto *pPtz = new vorel::ToolButton;
    pPtz->setText("Preset 1");
    pPtz->setIcon(showcaseIcon("base/plus"));
    pPtz->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The interval has to be enabled as well as set. The tooltip repeats the 1500 as "1.5 s" by
    // hand, so change both together.
    pPtz->SetClickIntervalEnable(true);
    pPtz->SetClickInterval(1500);
    pPtz->setCustomToolTip("Moves the dome camera; one move per 1.5 s");
    auto *pMute = new vorel::IconToolButton;
    pMute->setIcon(showcaseIcon("buttons/alarm"));
    pMute->setCheckable(true);
    pMute->setChecked(true);
    pMute->setToolTip("Alarm sound on");
    auto *pOff = new vorel::ToolButton;
    pOff->setIcon(showcaseIcon("base/trash"));
    pOff->setEnabled(false);
    addRow(pColumn, {pPtz, pMute, pOff});

    auto *pPlayback = new vorel::ToolPushButton;
    pPlayback->setIcon(showcaseIcon("buttons/play"));
    pPlayback->setText("Playback");
    auto *pHover = new vorel::DelayMouseEnterToolButton;
    pHover->setIcon(showcaseIcon("base/camera"));
    pHover->setText("Preview");
    pHover->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addRow(pColumn, {pPlayback, pHover});

    // This starting text is repeated in the leave handler below and must stay identical to it, or
    // the hint would not return to its first wording. The half second is only stated in the text;
    // no delay is set on pHover here.
    auto *pHoverState = makeHint("Rest on Preview for half a second to see " + cameraName(2));
    QObject::connect(pHover, &vorel::DelayMouseEnterToolButton::SignalMouseEnter, pHoverState,
                     [=] { pHoverState->setText("Previewing " + cameraName(2)); });
    QObject::connect(pHover, &vorel::DelayMouseEnterToolButton::SignalMouseLeave, pHoverState,
                     [=] { pHoverState->setText("Rest on Preview for half a second to see " + cameraName(2)); });
    pColumn->addWidget(pHoverState);
    pColumn->addStretch();
}

void addSegmentedButtons(QWidget *pBody)
{
    auto *pForm = new QFormLayout(pBody);

    auto *pPriority = new vorel::RankButton;
    pPriority->setFixedSize(210, 26);
    // Ranks count from 1 here: rank 2 is "Middle", which is why the hint below starts with that
    // word. Setting the rank in code emits no clicked signal, so the hint cannot fill itself in.
    pPriority->SetCurrentRank(2);
    auto *pPriorityState = makeHint("Motion alarms of " + cameraName(0) + ": Middle");
    QObject::connect(pPriority, &QPushButton::clicked, pPriorityState, [=] {
        const QStringList names = {"Low", "Middle", "High"};
        // Subtracting 1 turns the rank into a list index, so rank 3 reads names[2], "High". The
        // cast to int comes first so that a rank of 0 would give -1, and value() answers any index
        // outside the list with an empty string instead of failing.
        pPriorityState->setText(
            QString("Motion alarms of %1: %2").arg(cameraName(0), names.value(int(pPriority->GetCurrentRank()) - 1)));
    });
    pForm->addRow("Priority", pPriority);
    pForm->addRow("", pPriorityState);

    auto *pSensitivity = new vorel::RankButton;
    // The count, the list of texts and the current rank belong together: five segments, five
    // texts, and a rank of 4 that lies within them.
    pSensitivity->SetRankCount(5);
    pSensitivity->SetRankTextList({"1", "2", "3", "4", "5"});
    pSensitivity->SetCurrentRank(4);
    pSensitivity->setFixedSize(210, 26);
    pSensitivity->setEnabled(false);
    pForm->addRow("Sensitivity", pSensitivity);

    auto *pPages = new vorel::SelfDrawnButton(6, nullptr, vorel::SelfDrawnButton::DrawCurrent);
    pPages->SetTextList({"1", "2", "3", "4", "5", "6"});
    pPages->setFixedHeight(24);
    // Indexes count from 0 here, unlike the ranks above, so 2 is the page labelled "3". It is set
    // before the connection is made, so the hint below carries the matching range by hand.
    pPages->SetCurIndex(2);
    auto *pPageState = makeHint("Recordings 41 to 60 of 117");
    QObject::connect(pPages, &vorel::SelfDrawnButton::SignalCurChanged, pPageState, [=] {
        // Twenty recordings to a page. Index 2 gives 2 * 20 + 1 = 41 and 41 + 19 = 60; index 5
        // gives 101 and 120, which qMin cuts to the total of 117. Six pages are just enough for
        // that total, so a larger one needs more entries in the text list too.
        const int iFirst = pPages->GetCurIndex() * 20 + 1;
        pPageState->setText(QString("Recordings %1 to %2 of 117").arg(iFirst).arg(qMin(iFirst + 19, 117)));
    });
    pForm->addRow("Page", pPages);
    pForm->addRow("", pPageState);

    auto *pRetention = new vorel::SelfDrawnButton(4, nullptr, vorel::SelfDrawnButton::DrawCurrentAndBefore);
    pRetention->SetTextList({"1 day", "7 days", "30 days", "90 days"});
    pRetention->setFixedHeight(24);
    pRetention->SetCurIndex(2);
    pForm->addRow("Keep", pRetention);
}

void addLabels(QWidget *pBody)
{
    auto *pColumn = new QVBoxLayout(pBody);
    auto *pForm = new QFormLayout;
    // The form joins the column before it has rows, so each widget added to it gets the card body
    // as its parent at once.
    pColumn->addLayout(pForm);

    auto *pSite = new vorel::Label;
    pSite->SetText("Site");
    pSite->SetPunctuation(":");
    // value(0) gives an empty string if the list of sites is empty, where indexing with [0] would
    // be invalid.
    pForm->addRow(pSite, new QLabel(siteNames().value(0)));
    auto *pAddress = new vorel::Label("Address");
    pAddress->SetPunctuation(":");
    pAddress->setEnabled(false);
    pForm->addRow(pAddress, new QLabel(cameraAddress(0)));

    auto *pSwatches = new QHBoxLayout;
    const QColor colours[] = {QColor(229, 83, 75), QColor(63, 185, 122), QColor(47, 129, 247)};
    for (const QColor &colour : colours) {
        auto *pSwatch = new vorel::ColorLabel;
        pSwatch->SetColor(colour.red(), colour.green(), colour.blue());
        pSwatch->setFixedSize(26, 18);
        pSwatches->addWidget(pSwatch);
    }
    // Built apart from the loop because it is the one swatch that gets disabled.
    auto *pLocked = new vorel::ColorLabel;
    pLocked->SetColor(232, 163, 61);
    pLocked->setFixedSize(26, 18);
    pLocked->setEnabled(false);
    pSwatches->addWidget(pLocked);
    pSwatches->addStretch();
    pForm->addRow("Zone colours", pSwatches);

    auto *pStill = new vorel::EditableLabel;
    // The picture is requested at exactly the size the label is fixed to below, so it fills the
    // label without scaling or a border. Change both sizes together.
    pStill->setPixmap(QPixmap::fromImage(cameraPicture(3, {240, 135})));
    pStill->setFixedSize(240, 135);
    pColumn->addWidget(pStill);
    pColumn->addWidget(makeHint("Draw on the still of " + cameraName(3) + " to mark an area"));
    pColumn->addStretch();
}

void addRadioEntries(QWidget *pBody)
{
    auto *pColumn = new QVBoxLayout(pBody);
    const std::pair<const char *, vorel::RadioEditComb::ShowOption> templates[] = {
        {"All day", vorel::RadioEditComb::ShowRadioButton},
        {"Weekdays 08:00-18:00", vorel::RadioEditComb::ShowRadioButton},
        {"Night shift", vorel::RadioEditComb::ShowLineEdit},
        {"Public holidays", vorel::RadioEditComb::ShowLabel},
    };
    // Filled in step with the ids: the list size before the append is the new entry's id, so the
    // ids run from 0 to 3, and the list is empty only for the first entry, which starts selected.
    // Appending any earlier in the loop would shift the ids and leave nothing selected.
    QList<vorel::RadioEditComb *> entries;
    for (const auto &[szName, option] : templates) {
        auto *pEntry = new vorel::RadioEditComb(szName);
        pEntry->setFixedWidth(260);
        pEntry->SetId(entries.size());
        pEntry->SetShowOption(option);
        pEntry->SetSelected(entries.isEmpty(), true);
        pColumn->addWidget(pEntry);
        entries << pEntry;
    }
    // A second loop is needed because each lambda copies the list, and a copy taken during the
    // first loop would miss the later entries. Choosing id 2 selects that entry and clears 0, 1
    // and 3, which keeps a single choice across separate widgets.
    for (vorel::RadioEditComb *pEntry : entries) {
        QObject::connect(pEntry, &vorel::RadioEditComb::SignalSelected, pEntry, [entries](int iId) {
            for (vorel::RadioEditComb *pOther : entries)
                pOther->SetSelected(pOther->GetId() == iId, true);
        });
    }
    // Stays out of the entries list, so choosing another template never changes it, and it needs
    // no id.
    auto *pLocked = new vorel::RadioEditComb("Maintenance window");
    pLocked->setFixedWidth(260);
    pLocked->SetShowOption(vorel::RadioEditComb::ShowRadioButton);
    pLocked->SetSelected(false, true);
    pLocked->setEnabled(false);
    pColumn->addWidget(pLocked);
    pColumn->addWidget(makeHint("Recording templates; rename Night shift in place"));
    pColumn->addStretch();
}

} // namespace

// The second page is unnamed because nothing here registers a scene on it. The six cards each take
// their own cell of a two by three grid.
void fillButtonSection(Page *pSection, Page *)
{
    addPushButtons(pSection->addCard("Push buttons", 0, 0));
    addToolButtons(pSection->addCard("Tool buttons", 0, 1));
    addIconButtons(pSection->addCard("Icon buttons", 0, 2));
    addSegmentedButtons(pSection->addCard("Segmented buttons", 1, 0));
    addLabels(pSection->addCard("Labels", 1, 1));
    addRadioEntries(pSection->addCard("Radio and edit entries", 1, 2));
}

} // namespace showcase
