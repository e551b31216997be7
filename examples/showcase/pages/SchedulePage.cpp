/*
 * Opens weekly schedule dialogs with sample templates and shows as text what a host reads from
 * them after OK. A Week maps a day number to its periods; addDays fills such weeks, and
 * fillRecording and fillCapture load them into a dialog. Each opener or scene builds a new dialog
 * on the stack, fills it and passes it to runDialog, which updates the read-back card only if the
 * dialog is accepted. That card has to be built first, because the openers copy its label
 * pointers.
 */
#include "Page.h"
#include "SampleData.h"

#include <vorel/Controls/CheckBox.h>
#include <vorel/Schedule/GraphicsView.h>
#include <vorel/Schedule/ScheduleDaySelect.h>
#include <vorel/Schedule/ScheduleWidget.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace showcase {
namespace {

using Week = QMap<int, std::vector<vorel::ScheduleData>>;
using Kind = vorel::ScheduleData::ScheduleItemType;

constexpr Kind kContinuous = vorel::ScheduleData::ContinuousType;
constexpr Kind kEvent = vorel::ScheduleData::EventType;
constexpr Kind kCommand = vorel::ScheduleData::CommandType;
// An id well beyond the indexes of the template list, used for a camera's own week so that it
// cannot collide with a template.
constexpr int kCustomTemplate = 1000;

struct Period
{
    const char *szBegin;
    const char *szEnd;
    Kind eKind;
};

/// The same periods on every day from `iFirst` to `iLast` (0 Monday ... 7 Holiday).
void addDays(Week &week, int iFirst, int iLast, std::initializer_list<Period> periods)
{
    // Both ends are included, and periods are appended to what a day already holds, so several
    // calls can build up one day. Days without a call get no entry in the map at all.
    for (int iDay = iFirst; iDay <= iLast; ++iDay) {
        for (const Period &period : periods)
            week[iDay].emplace_back(QTime::fromString(period.szBegin), QTime::fromString(period.szEnd), period.eKind);
    }
}

// Twelve weeks without any day. The fill functions write to some by index and leave the rest
// empty, so an index must stay below 12.
QList<Week> emptyTemplates()
{
    return QList<Week>() << Week() << Week() << Week() << Week() << Week() << Week() << Week() << Week() << Week()
                         << Week() << Week() << Week();
}

/// What a recording server of the installation keeps: the fixed templates and three of the operators' own.
void fillRecording(vorel::ScheduleWidget &dialog)
{
    QList<Week> templates = emptyTemplates();
    // A full day ends at 23:59:59 because QTime cannot hold 24:00.
    addDays(templates[0], 0, 6, {{"00:00", "23:59:59", kContinuous}});
    addDays(templates[1], 0, 4, {{"08:00", "18:00", kContinuous}});
    addDays(templates[2], 0, 6, {{"00:00", "23:59:59", kEvent}});
    // The three periods meet at 06:30 and 19:00 and so cover the whole day without a gap.
    addDays(templates[3], 0, 6,
            {{"00:00", "06:30", kContinuous}, {"06:30", "19:00", kEvent}, {"19:00", "23:59:59", kContinuous}});
    addDays(templates[4], 0, 5, {{"05:30", "14:00", kContinuous}, {"14:00", "22:30", kEvent}});
    addDays(templates[4], 6, 6, {{"10:00", "12:00", kCommand}});
    addDays(templates[5], 5, 6, {{"00:00", "23:59:59", kEvent}});
    // The order of these calls does not matter: the map sorts by day, so Monday still comes before
    // Saturday.
    addDays(templates[5], 0, 4, {{"20:00", "23:59:59", kEvent}});
    dialog.AddScheduleTemplate(templates);
    // Names go by position: "Gate nights" belongs to templates[3], which is also the one selected
    // below.
    dialog.SetTemplateName({"", "", "", "Gate nights", "Dock shifts", "Weekends"});
    dialog.SetCurrentTemplate(3);
}

/// Snapshots of the lobby and the car park, with a Holiday row.
void fillCapture(vorel::ScheduleWidget &dialog)
{
    QList<Week> templates = emptyTemplates();
    // Reading week[7] is enough to insert the key with an empty list. This gives each template a
    // Holiday entry, even those whose addDays calls stop at Friday.
    for (Week &week : templates)
        week[7];
    addDays(templates[0], 0, 7, {{"00:00", "23:59:59", kContinuous}});
    addDays(templates[1], 0, 4, {{"07:00", "19:00", kContinuous}});
    addDays(templates[2], 0, 7, {{"00:00", "23:59:59", kEvent}});
    addDays(templates[3], 0, 4, {{"07:00", "09:30", kContinuous}, {"16:30", "19:00", kContinuous}});
    // Appended after the two periods from the line above, so the list holds 07:00, 16:30 and then
    // 09:30 as its begin times and is not in time order.
    addDays(templates[3], 0, 4, {{"09:30", "16:30", kEvent}});
    addDays(templates[3], 7, 7, {{"10:00", "16:00", kEvent}});
    addDays(templates[4], 5, 7, {{"06:00", "22:00", kEvent}});
    dialog.AddScheduleTemplate(templates);
    dialog.SetTemplateName({"", "", "", "Lobby hours", "Car park"});
    dialog.SetCurrentTemplate(3);
}

QString dayName(int iDay)
{
    // QLocale counts Monday as 1 and Sunday as 7, hence the + 1: day 0 gives Mon and day 6 gives
    // Sun. Day 7 would be out of its range and is handled first. The C locale keeps the names the
    // same on every system.
    return iDay == 7 ? QStringLiteral("Hol") : QLocale::c().dayName(iDay + 1, QLocale::ShortFormat);
}

// The leading space lets the result be appended straight to a time range, as in "06:30-19:00
// event". Continuous recording is the plain case and adds nothing, while an unknown kind shows its
// number.
QString kindName(Kind eKind)
{
    switch (eKind) {
    case kContinuous:
        return QString();
    case kEvent:
        return QStringLiteral(" event");
    case kCommand:
        return QStringLiteral(" command");
    default:
        return QStringLiteral(" kind %1").arg(int(eKind));
    }
}

/// The day end shows its seconds, as the host reads it.
QString timeText(const QTime &time)
{
    // 06:30:00 becomes "06:30", while 23:59:59 keeps its seconds and is not mistaken for 23:59.
    return time.toString(time.second() == 0 ? "HH:mm" : "HH:mm:ss");
}

// Writes one line per day in the map, in day order, such as "Mon  06:00-09:00, 17:00-21:00 event".
// A day with an empty list reads "nothing"; a day without a key gets no line.
QString weekText(const Week &week)
{
    QStringList lines;
    for (auto day = week.cbegin(); day != week.cend(); ++day) {
        QStringList periods;
        for (const vorel::ScheduleData &period : *day)
            periods << timeText(period.GetBeginTime()) + "-" + timeText(period.GetEndTime())
                           + kindName(period.GetScheduleType());
        lines << dayName(day.key()) + "  " + (periods.isEmpty() ? QStringLiteral("nothing") : periods.join(", "));
    }
    return lines.join('\n');
}

/// What the host reads from a dialog after Confirm.
QString readBack(vorel::ScheduleWidget &dialog)
{
    const int iCurrent = dialog.GetCurrentTemplate();
    QString strText = QString("Current template: %1 (id %2)\n").arg(dialog.GetTempTextByIndex(iCurrent)).arg(iCurrent);
    strText += weekText(dialog.GetRecordParameters());

    QList<Week> weeks;
    QList<bool> changedWeeks;
    dialog.GetModifiedTempData(&weeks, &changedWeeks);
    QList<QString> names;
    QList<bool> renamed;
    dialog.GetModifiedTempName(&names, &renamed);
    QStringList changed;
    // The last entry of changedWeeks is deliberately not visited, and an empty list gives no pass
    // at all.
    for (int i = 0; i < changedWeeks.size() - 1; ++i) {
        // A template is listed once, whether its periods, its name or both changed. value() gives
        // false or an empty name if the other lists are shorter, where at() would fail.
        if (changedWeeks.at(i) || renamed.value(i))
            changed << names.value(i);
    }
    strText += "\nTemplates to store: " + (changed.isEmpty() ? QStringLiteral("none") : changed.join(", "));
    return strText;
}

/// The read-back card's text, kept current by every dialog the user confirms.
struct ReadBack
{
    QLabel *pSource = nullptr;
    QLabel *pText = nullptr;

    void show(const QString &strSource, vorel::ScheduleWidget &dialog)
    {
        pSource->setText(strSource);
        pText->setText(readBack(dialog));
    }
};

void runDialog(vorel::ScheduleWidget &dialog, const ReadBack &readBackCard, const QString &strSource,
               const std::function<void()> &afterShow = {})
{
    // Has to be queued before exec, which blocks; afterShow then runs in the dialog's event loop,
    // when the widgets are on screen and can be clicked.
    if (afterShow)
        QTimer::singleShot(0, &dialog, afterShow);
    // A cancelled dialog leaves the card as it was. The caller owns the dialog, so it can still be
    // read after exec returns. show is not const, so it is called on a temporary copy, which
    // points to the same labels.
    if (dialog.exec() == QDialog::Accepted)
        ReadBack(readBackCard).show(strSource + ", after OK:", dialog);
}

// Relies on the views being found in day order, Monday first. An index beyond the last view gives
// nullptr.
vorel::GraphicsView *dayView(vorel::ScheduleWidget &dialog, int iDay)
{
    return dialog.findChildren<vorel::GraphicsView *>().value(iDay);
}

void addDialogCard(Page *pPage, const ReadBack &readBackCard)
{
    QWidget *pBody = pPage->addCard("Schedule templates", 0, 0);
    auto *pLayout = new QVBoxLayout(pBody);
    pLayout->addWidget(makeHint("When each camera of " + siteNames().value(0)
                                + " records or takes pictures. Fixed templates are read-only; draw on an editable "
                                  "one, press a period to type its times, and copy a day to others."));
    auto *pButtons = new QHBoxLayout;
    pLayout->addLayout(pButtons);
    pLayout->addStretch();
    QWidget *pParent = pBody;

    // The lambda copies readBackCard, so it does not depend on the caller's variable. The dialog
    // is built and filled anew each time, so edits made in one do not carry over to the next.
    pButtons->addWidget(pPage->addOpener("recording", "Recording templates...", [=] {
        vorel::ScheduleWidget dialog(pParent);
        fillRecording(dialog);
        runDialog(dialog, readBackCard, "Recording schedule of " + cameraName(0));
    }));
    pButtons->addWidget(pPage->addOpener("capture", "Capture templates...", [=] {
        vorel::ScheduleWidget dialog(vorel::ScheduleWidget::CaptureOption, true, pParent);
        fillCapture(dialog);
        runDialog(dialog, readBackCard, "Capture schedule of " + cameraName(2));
    }));
    pButtons->addWidget(pPage->addOpener("custom", "Camera's own week...", [=] {
        vorel::ScheduleWidget dialog(pParent);
        fillRecording(dialog);
        Week own;
        addDays(own, 0, 4, {{"06:00", "09:00", kContinuous}, {"17:00", "21:00", kEvent}});
        // Comes after fillRecording, which has already loaded the templates and selected number 3;
        // the own week is added on top of them under its separate id.
        dialog.SetRecordParameters(kCustomTemplate, own);
        runDialog(dialog, readBackCard, "Own week of " + cameraName(1));
    }));
    pButtons->addStretch();

    // The time popup opens under the period that is pressed: the night period of Tuesday here.
    pPage->addScene("time-popup", [=] {
        vorel::ScheduleWidget dialog(pParent);
        fillRecording(dialog);
        runDialog(dialog, readBackCard, QString(), [&dialog] {
            vorel::GraphicsView *pTuesday = dayView(dialog, 1);
            // The point is given in scene coordinates and mapped to the view only now, once the
            // dialog is shown, because the mapping depends on the view's final size and scroll
            // position. The viewport gets the click, since that is the widget in which a graphics
            // view takes mouse input.
            click(pTuesday->viewport(), pTuesday->mapFromScene(QPointF(520, 7)));
        });
    });
    // Monday is to be copied to the other working days.
    pPage->addScene("day-copy", [=] {
        vorel::ScheduleWidget dialog(pParent);
        fillRecording(dialog);
        // Replaces the choice of template 3 made by fillRecording with "Dock shifts".
        dialog.SetCurrentTemplate(4);
        runDialog(dialog, readBackCard, QString(), [&dialog] {
            QWidget *pGrid = dialog.findChild<QWidget *>("m_pScheduleFrame");
            // Only direct children are searched, so buttons nested deeper in the frame cannot come
            // first. The first one is taken as Monday's.
            click(pGrid->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly).first());
            click(dialog.findChild<QPushButton *>("m_pBtnCopy"));
            // Looked up after the click on the copy button, which is what brings up the day
            // selection. The boxes are ticked but nothing is confirmed, so the scene stops with
            // the choice still open.
            if (auto *pCopy = dialog.findChild<vorel::ScheduleDaySelect *>()) {
                for (const char *szDay : {"pTueChkBox", "pWedChkBox", "pThuChkBox"})
                    pCopy->findChild<vorel::CheckBox *>(szDay)->setChecked(true);
            }
        });
    });
}

void addReadBackCard(Page *pPage, ReadBack &readBackCard)
{
    QWidget *pBody = pPage->addCard("What the host reads back", 0, 1);
    auto *pLayout = new QVBoxLayout(pBody);
    readBackCard.pSource = makeHint(QString());
    readBackCard.pText = new QLabel;
    readBackCard.pText->setObjectName("scheduleReadBack");
    // Template names can be edited by the user, so the text must not be taken for markup.
    readBackCard.pText->setTextFormat(Qt::PlainText);
    readBackCard.pText->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    pLayout->addWidget(readBackCard.pSource);
    pLayout->addWidget(readBackCard.pText, 1);

    // Until a dialog is confirmed, what a freshly filled one gives.
    vorel::ScheduleWidget dialog;
    // This dialog is never shown; it is filled, read once and destroyed at the end of the
    // function, while the labels keep the text.
    fillRecording(dialog);
    readBackCard.show("Recording schedule of " + cameraName(0) + ", as filled by the host:", dialog);
}

} // namespace

// In pages/schedule/DayCards.cpp.
void addDayCard(Page *pPage, int iRow, int iColumn, int iColumnSpan);

void fillSchedulePage(Page *pPage)
{
    // Filled in by addReadBackCard, which must run before addDialogCard: the openers there copy
    // the two pointers when they are created and would otherwise keep null ones. The local itself
    // may go once both calls are done.
    ReadBack readBackCard;
    addReadBackCard(pPage, readBackCard);
    addDialogCard(pPage, readBackCard);
    addDayCard(pPage, 1, 0, 2);
    pPage->grid()->setColumnStretch(0, 3);
    pPage->grid()->setColumnStretch(1, 2);
    // Row 1 takes the spare height, so the day card grows with the window while the cards in row 0
    // do not.
    pPage->grid()->setRowStretch(1, 1);
}

} // namespace showcase
