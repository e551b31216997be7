/*
 * Shows a popup that filters recording levels and a dialog that edits a tag, each with a label
 * that tells what the host got back. The g_levels table feeds both the popup's entries and the
 * text for the levels it reports. The popup lives as long as its card and is only moved and shown
 * again, whereas each tag dialog is built on the stack and runs modally. Scenes registered on the
 * page replay a user's steps on these same widgets. fillPlaybackPage adds these two cards first
 * and the time line cards in the rows below.
 */
#include "Page.h"
#include "SampleData.h"

#include <vorel/Charts/TagEditDialog.h>
#include <vorel/Charts/TimeSliderFilterPopup.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace showcase {
namespace {

// iLevel is the number handed to the popup and looked for again in the lists it reports, so it
// must be unique in the table. szIcon is a file name without folder or extension, and two levels
// may share one.
struct RecordingLevel
{
    int iLevel;
    const char *szName;
    const char *szIcon;
};

// The levels of the recordings that the time lines colour; the last one shows that "&" is no mnemonic.
const RecordingLevel g_levels[] = {
    {1, "Motion", "motion"},
    {2, "Alarm", "alarm"},
    {3, "Manual", "manual"},
    {4, "Motion & Alarm", "alarm"},
};

QString levelNames(const QList<int> &levels)
{
    QStringList names;
    // Walks the table and not the argument, so names keep the table's order and unknown numbers
    // are dropped: {4, 1} gives "Shown: Motion, Motion & Alarm".
    for (const RecordingLevel &level : g_levels) {
        if (levels.contains(level.iLevel))
            names << level.szName;
    }
    return names.isEmpty() ? QString("Shown: no recordings") : "Shown: " + names.join(", ");
}

vorel::TimeSliderFilterPopup *makeFilterPopup(QWidget *pParent, QLabel *pShown)
{
    auto *pPopup = new vorel::TimeSliderFilterPopup(pParent);
    QList<int> all;
    for (const RecordingLevel &level : g_levels) {
        pPopup->AddTimeLevel(QIcon(QString(":/images/playback/%1.png").arg(level.szIcon)), level.szName, level.iLevel);
        all << level.iLevel;
    }
    // The label is filled by hand with every level for the start; from then on SignalFilter
    // replaces the text.
    pShown->setText(levelNames(all));
    QObject::connect(pPopup, &vorel::TimeSliderFilterPopup::SignalFilter, pShown,
                     [pShown](const QList<int> &levels) { pShown->setText(levelNames(levels)); });
    return pPopup;
}

// The popup is placed in screen coordinates, 2 pixels below the button's lower left corner, and
// moved before it is shown so that it does not appear elsewhere first. The position is worked out
// anew at each call, because the window may have moved.
void showUnder(vorel::TimeSliderFilterPopup *pPopup, QWidget *pAnchor)
{
    pPopup->move(pAnchor->mapToGlobal(QPoint(0, pAnchor->height() + 2)));
    pPopup->show();
}

void addFilterCard(Page *pPage)
{
    QWidget *pBody = pPage->addCard("Level filter", 0, 0);
    auto *pLayout = new QVBoxLayout(pBody);
    pLayout->addWidget(makeHint("Which recordings the 16-channel time line of " + siteNames().value(0)
                                + " shows. The time line opens this popup from its filter button; OK applies the "
                                  "ticks, Cancel or a click outside puts the last ones back."));
    auto *pShown = new QLabel;
    pShown->setObjectName("playbackShownLevels");
    auto *pPopup = makeFilterPopup(pBody, pShown);

    auto *pButtons = new QHBoxLayout;
    // The popup opens under its button, which the scene needs to know, so the button is made here.
    auto *pAnchor = new QPushButton("Filter levels...");
    QObject::connect(pAnchor, &QPushButton::clicked, pPopup, [=] { showUnder(pPopup, pAnchor); });
    pPage->addScene("level-filter", [=] { showUnder(pPopup, pAnchor); });
    pButtons->addWidget(pAnchor);
    pButtons->addStretch();
    pLayout->addLayout(pButtons);
    pLayout->addWidget(pShown);
    pLayout->addStretch();

    // The operator has just unticked the manual recordings and not yet pressed OK.
    pPage->addScene("level-filter-partial", [=] {
        showUnder(pPopup, pAnchor);
        for (QCheckBox *pBox : pPopup->findChildren<QCheckBox *>()) {
            // The text must equal the name in g_levels. The click lands near the left edge because
            // a QCheckBox reacts only over its indicator and label, and the middle of a wide box
            // may lie outside them. It toggles, so the box ends up unticked only if it was ticked
            // before.
            if (pBox->text() == "Manual")
                click(pBox, QPoint(8, pBox->height() / 2));
        }
    });
}

struct Tag
{
    QString strTime;
    QString strName;
};

// Blocks until the dialog closes, which is why the lambdas may refer to locals. On save only the
// name goes into pTag; the time is just displayed. An empty act leaves the dialog to the user.
void runTagDialog(QWidget *pParent, Tag *pTag, QLabel *pShown, const std::function<void(vorel::TagEditDialog &)> &act)
{
    vorel::TagEditDialog dialog(pParent);
    dialog.SetTagTime(pTag->strTime);
    dialog.SetInputText(pTag->strName);
    QObject::connect(&dialog, &vorel::TagEditDialog::SignalSaveInput, pShown,
                     [pTag, pShown](const QString &strTime, const QString &strName) {
                         pTag->strName = strName;
                         pShown->setText(strTime + "   " + strName);
                     });
    // The tool tip of a refused name closes when a window is activated, so act once the dialog is active.
    std::function<void()> actWhenActive = [&] {
        if (dialog.isActiveWindow())
            act(dialog);
        else
            QTimer::singleShot(20, &dialog, actWhenActive);
    };
    // Queued before exec, which does not return until the dialog closes; the timer then fires
    // inside the dialog's own event loop.
    if (act)
        QTimer::singleShot(0, &dialog, actWhenActive);
    dialog.exec();
}

// Tells the name field from the other line edits by its being editable, and gives nullptr if none
// is.
QLineEdit *tagNameEdit(vorel::TagEditDialog &dialog)
{
    for (QLineEdit *pEdit : dialog.findChildren<QLineEdit *>()) {
        if (!pEdit->isReadOnly())
            return pEdit;
    }
    return nullptr;
}

void addTagCard(Page *pPage)
{
    QWidget *pBody = pPage->addCard("Tags", 0, 1);
    auto *pLayout = new QVBoxLayout(pBody);
    pLayout->addWidget(makeHint("A tag marks a moment of a recording. Its name may be up to 40 bytes long; a blank "
                                "name is refused."));

    // Shared, because the scene and opener lambdas run long after this function has returned. Both
    // hold the same Tag, so a name saved in one dialog is what the next one starts with.
    auto pTag = std::make_shared<Tag>();
    // 2 hours and 17 minutes before the sample time.
    pTag->strTime = sampleNow().addSecs(-2 * 3600 - 17 * 60).toString("yyyy-MM-dd hh:mm:ss");
    pTag->strName = "Forklift at " + cameraName(1);
    auto *pRow = new QHBoxLayout;
    auto *pIcon = new QLabel;
    pIcon->setPixmap(QIcon(":/images/playback/tag.png").pixmap(16, 16));
    auto *pShown = new QLabel(pTag->strTime + "   " + pTag->strName);
    // The name is typed by the user; without this, QLabel would render text that looks like HTML
    // as markup.
    pShown->setTextFormat(Qt::PlainText);
    pShown->setObjectName("playbackTag");
    pRow->addWidget(pIcon);
    pRow->addWidget(pShown, 1);

    auto *pButtons = new QHBoxLayout;
    pButtons->addWidget(
        pPage->addOpener("tag-dialog", "Edit tag...", [=] { runTagDialog(pBody, pTag.get(), pShown, {}); }));
    pButtons->addStretch();
    pLayout->addLayout(pRow);
    pLayout->addLayout(pButtons);
    pLayout->addStretch();

    // Confirm with a blank name: the dialog stays open and says why.
    pPage->addScene("tag-blank-name", [=] {
        runTagDialog(pBody, pTag.get(), pShown, [](vorel::TagEditDialog &dialog) {
            // Spaces instead of an empty text, to show that a name made only of blanks is refused
            // too.
            tagNameEdit(dialog)->setText("   ");
            click(dialog.getConfirmButtom());
        });
    });
}

} // namespace

// In pages/playback/MultiTimeLineCards.cpp: the 16-channel and simplified time lines, side by side in row iRow.
void addMultiTimeLineCards(Page *pPage, int iRow);
// In pages/playback/SingleTimeLineCard.cpp: the single-channel time line, row iRow.
void addSingleTimeLineCard(Page *pPage, int iRow);

void fillPlaybackPage(Page *pPage)
{
    addFilterCard(pPage);
    addTagCard(pPage);
    addSingleTimeLineCard(pPage, 1);
    addMultiTimeLineCards(pPage, 2);
    pPage->grid()->setColumnStretch(0, 1);
    pPage->grid()->setColumnStretch(1, 1);
    // The cards fill rows 0 to 2, so the empty row 3 takes the spare height and the cards are not
    // stretched.
    pPage->grid()->setRowStretch(3, 1);
}

} // namespace showcase
