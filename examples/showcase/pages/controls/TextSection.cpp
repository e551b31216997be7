/*
 * Fills one section of the showcase with cards for check boxes, camera tiles, password strength
 * bars, text edits, an event log and scroll bars. Each add function gets the body of a card,
 * builds its widgets with sample values and lays them out there. Cards that react to the user keep
 * a hint label up to date through a lambda that holds the widget pointers by value, since it runs
 * long after the function has returned. fillTextSection places the cards in the grid and registers
 * a scene that uses the check box handed back by addCheckBoxes.
 */
#include "Page.h"
#include "SampleData.h"

#include <vorel/Common/GuiTextCodec.h>
#include <vorel/Controls/CheckBox.h>
#include <vorel/Controls/CheckWidget.h>
#include <vorel/Controls/HorScrollBar.h>
#include <vorel/Controls/PasswordLineEdit.h>
#include <vorel/Controls/PasswordStrengtrhWidget.h>
#include <vorel/Controls/TextBrowser.h>
#include <vorel/Controls/TextEdit.h>
#include <vorel/Controls/ToolButton.h>
#include <vorel/Controls/VerScrollBar.h>

#include <QFormLayout>
#include <QGridLayout>
#include <QHelpEvent>
#include <QIcon>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace showcase {
namespace {

using Strength = vorel::PasswordStrengtrhWidget;

// Counted in bytes of the converted text, not in characters. The edits get it as their limit and
// the counters print it, so both have to use this one constant to agree.
constexpr int kNoteLimit = 120;

// The third state is switched on only for a box that starts partly checked; the others toggle
// between checked and unchecked.
vorel::CheckBox *makeCheckBox(const QString &strText, Qt::CheckState state, bool bEnabled = true)
{
    auto *pBox = new vorel::CheckBox(strText);
    pBox->setTristate(state == Qt::PartiallyChecked);
    pBox->setCheckState(state);
    pBox->setEnabled(bEnabled);
    return pBox;
}

// Returns the "Record on motion" box because the tool tip scene in fillTextSection has to send it
// an event.
vorel::CheckBox *addCheckBoxes(QWidget *pBody)
{
    auto *pMotion = makeCheckBox("Record on motion", Qt::Checked);
    pMotion->setToolTip("Recording starts when a camera reports motion");
    // Set beside the ordinary tool tip, so this box carries two texts, and the hint below the form
    // points the user to it.
    pMotion->setCustomToolTip("Pre-record 5 s, post-record 10 s");
    auto *pAudio = makeCheckBox("Record audio", Qt::Unchecked);
    auto *pSites = makeCheckBox("All sites", Qt::PartiallyChecked);
    pSites->setToolTip("Some sites are selected");
    auto *pLocked = makeCheckBox("Keep evidence clips", Qt::Checked, false);
    auto *pOff = makeCheckBox("Cloud upload", Qt::Unchecked, false);

    QFormLayout *pForm = makeForm(pBody);
    pForm->addRow("Checked", pMotion);
    pForm->addRow("Unchecked", pAudio);
    pForm->addRow("Partly", pSites);
    pForm->addRow("Disabled", pLocked);
    pForm->addRow("", pOff);
    pForm->addRow("", makeHint("Rest the mouse on \"Record on motion\" for its own tool tip."));
    return pMotion;
}

void addCameraTiles(QWidget *pBody)
{
    // Tiles and names alternate by row in two columns: tiles in rows 0 and 2, their names in rows
    // 1 and 3, and the status line across row 4.
    auto *pGrid = new QGridLayout(pBody);
    auto *pStatus = makeHint("");
    const auto report = [=](int iCamera, bool bChecked) {
        pStatus->setText(cameraName(iCamera) + (bChecked ? " added to the wall" : " taken off the wall"));
    };
    for (int i = 0; i < 4; ++i) {
        auto *pTile = new vorel::CheckWidget;
        pTile->setBackgroundImage(cameraPicture(i, {160, 90}));
        pTile->setMinimumSize(128, 72);
        // The two middle tiles start on the wall. The last one is disabled, matching the
        // "(offline)" in its name, and so takes no clicks.
        pTile->setChecked(i == 1 || i == 2);
        pTile->setEnabled(i != 3);
        // The lambda copies i, so each tile reports its own camera. With the label as context
        // object, the connection ends when the label is destroyed.
        QObject::connect(pTile, &vorel::CheckWidget::clicked, pStatus, [=](bool bChecked) { report(i, bChecked); });
        auto *pName = new QLabel(i == 3 ? cameraName(i) + " (offline)" : cameraName(i));
        pName->setObjectName("tileName");
        // For i = 3 the tile goes to row 2 * (3 / 2) = 2, column 3 % 2 = 1, and its name to row 3
        // of the same column.
        pGrid->addWidget(pTile, 2 * (i / 2), i % 2);
        pGrid->addWidget(pName, 2 * (i / 2) + 1, i % 2, Qt::AlignHCenter);
    }
    pStatus->setText("Click a tile to put its camera on the video wall");
    pGrid->addWidget(pStatus, 4, 0, 1, 2);
    // Only the two picture rows share spare height; the name rows and the status line keep their
    // own.
    pGrid->setRowStretch(0, 1);
    pGrid->setRowStretch(2, 1);
}

/// A rough judgement, as a host might make it: length and the kinds of characters used.
Strength::PasswordStrength judge(const QString &strPassword)
{
    // An empty password is not rated at all, which keeps it apart from a weak one.
    if (strPassword.isEmpty())
        return Strength::NoStrength;
    // A character that is neither letter nor digit, a blank included, counts as a sign. A letter
    // of a script without case fits none of the four tests.
    const std::function<bool(QChar)> kinds[] = {
        [](QChar c) { return c.isLower(); }, [](QChar c) { return c.isUpper(); }, [](QChar c) { return c.isDigit(); },
        [](QChar c) { return !c.isLetterOrNumber(); }};
    int iKinds = 0;
    // Each test adds 1 if at least one character passes, however many do, so iKinds runs from 0 to
    // 4.
    for (const auto &isKind : kinds)
        iKinds += std::any_of(strPassword.begin(), strPassword.end(), isKind);
    // Length and variety must both suffice. "Gate42" has three kinds but 6 characters and is weak,
    // "gate4242" with 8 characters and two kinds is medium, and "Gate42Gate" with 10 and three is
    // strong. Twelve small letters stay weak, having one kind.
    if (strPassword.size() >= 10 && iKinds >= 3)
        return Strength::Strong;
    return strPassword.size() >= 8 && iKinds >= 2 ? Strength::Medium : Strength::Weak;
}

Strength *makeBar(Strength::PasswordStrength strength, Strength::DisplayMode mode)
{
    auto *pBar = new Strength;
    pBar->setPasswordStrength(strength);
    pBar->setDisplayMode(mode);
    pBar->setFixedHeight(6);
    return pBar;
}

void addStrengthBars(QWidget *pBody)
{
    auto *pPassword = new vorel::PasswordLineEdit;
    pPassword->setEchoMode(QLineEdit::Password);
    pPassword->setPlaceholderText("Operator password");
    // Set before textChanged is connected, so this text does not reach the rating lambda by
    // itself; the direct call further down covers it.
    pPassword->setText("Gate42");
    auto *pLive = makeBar(judge(pPassword->text()), Strength::ColourPerThird);
    auto *pVerdict = makeHint("");
    // Keeps bar and verdict in step by deriving both from one call of judge.
    const auto rate = [=](const QString &strPassword) {
        const Strength::PasswordStrength strength = judge(strPassword);
        pLive->setPasswordStrength(strength);
        pLive->update();
        // Built at the first call and kept for later ones, since the lambda runs at each change of
        // the text. There is an entry for each value that judge can return.
        static const QMap<int, QString> verdicts = {{Strength::NoStrength, "Type a password"},
                                                    {Strength::Weak, "Weak: use 8 characters or more"},
                                                    {Strength::Medium, "Medium: add a digit or a sign"},
                                                    {Strength::Strong, "Strong"}};
        pVerdict->setText(verdicts.value(strength));
    };
    QObject::connect(pPassword, &QLineEdit::textChanged, pLive, rate);
    // Gives the starting text its verdict; the label would stay empty until the first edit
    // otherwise.
    rate(pPassword->text());

    auto *pDisabled = makeBar(Strength::Medium, Strength::PlainDisplay);
    pDisabled->setEnabled(false);
    pDisabled->setObjectName("disabledStrength");

    QFormLayout *pForm = makeForm(pBody);
    pForm->addRow("Password", pPassword);
    pForm->addRow("", pLive);
    pForm->addRow("", pVerdict);
    // From here on the bars are fixed samples that compare strengths and display modes; only the
    // bar under the password field changes.
    pForm->addRow("Not rated", makeBar(Strength::NoStrength, Strength::PlainDisplay));
    pForm->addRow("Weak", makeBar(Strength::Weak, Strength::PlainDisplay));
    pForm->addRow("Medium", makeBar(Strength::Medium, Strength::PlainDisplay));
    pForm->addRow("Strong", makeBar(Strength::Strong, Strength::PlainDisplay));
    pForm->addRow("Own colours", makeBar(Strength::Medium, Strength::ColourPerThird));
    pForm->addRow("", makeBar(Strength::Strong, Strength::ColourPerThird));
    pForm->addRow("Unset as weak", makeBar(Strength::NoStrength, Strength::UnknownAsWeak));
    pForm->addRow("Disabled", pDisabled);
}

// Measures the text after conversion, because a character can take more than one byte and the
// character count could then be too low.
QString byteCount(const QString &strText)
{
    return QString("%1 of %2 bytes").arg(vorel::ConvertFromUnicode(strText, nullptr).size()).arg(kNoteLimit);
}

void addTextEdits(QWidget *pBody)
{
    auto *pNote = new vorel::TextEdit;
    // The limit goes in before the text, so that it already holds when the text arrives.
    pNote->SetMaxTextLength(kNoteLimit);
    pNote->setPlainText(
        "Loading dock: the left floodlight flickers after 22:00. Night shift checks it on every round.");
    // Reads the text back from the edit, so the counter starts with what the edit really holds.
    auto *pCount = makeHint(byteCount(pNote->toPlainText()));
    QObject::connect(pNote, &vorel::TextEdit::SignalTextChanged, pCount, [=](const QString &strText) {
        pCount->setText(byteCount(strText));
        pCount->setProperty("full", vorel::ConvertFromUnicode(strText, nullptr).size() >= kNoteLimit);
        // A style sheet rule that depends on a property is not evaluated again when the property
        // changes. Taking the style off and putting it on again makes the label follow "full".
        pCount->style()->unpolish(pCount);
        pCount->style()->polish(pCount);
    });

    // Set by the program and too long: the edit keeps what fits and drops the end.
    auto *pFull = new vorel::TextEdit;
    pFull->SetMaxTextLength(kNoteLimit);
    pFull->setPlainText(QString("Fence alarm at %1, zone 3. Patrol sent, nothing found; wind suspected. Reset by "
                                "operator 7. Camera %2 recording kept as evidence for 30 days.")
                            .arg(sampleNow().toString("hh:mm"), cameraName(4)));
    // Counts what is left in the edit after the cut, not the length of the text passed in. The
    // wording is fixed, so the sample text must stay longer than the limit.
    auto *pFullCount = makeHint(byteCount(pFull->toPlainText()) + ": the end of the text was cut");
    pFullCount->setObjectName("fullHint");

    auto *pDisabled = new vorel::TextEdit;
    pDisabled->setPlainText("Notes are locked while the incident report is open.");
    pDisabled->setEnabled(false);

    QFormLayout *pForm = makeForm(pBody);
    pForm->addRow("Camera note", pNote);
    pForm->addRow("", pCount);
    pForm->addRow("Cut to fit", pFull);
    pForm->addRow("", pFullCount);
    pForm->addRow("Disabled", pDisabled);
    // The casts give the braced list one element type; with different pointer types the loop could
    // not deduce it.
    for (QTextEdit *pEdit :
         {static_cast<QTextEdit *>(pNote), static_cast<QTextEdit *>(pFull), static_cast<QTextEdit *>(pDisabled)})
        pEdit->setFixedHeight(58);
}

void addEventLog(QWidget *pBody)
{
    auto *pLog = new vorel::TextBrowser;
    QString strHtml;
    const QDateTime now = sampleNow();
    const QStringList events = {"Motion detected", "Video loss",     "Recording started",
                                "Tamper alarm",    "Operator login", "Recording stopped"};
    // The six events repeat: entry 7 takes event 7 % 6 = 1, "Video loss". Each entry is 97 seconds
    // older than the one before, so entry 2 lies 194 seconds back and the newest stands on top.
    for (int i = 0; i < 24; ++i) {
        const QString strEvent = events.at(i % events.size());
        const bool bAlarm = strEvent == "Video loss" || strEvent == "Tamper alarm";
        // The camera name is escaped because it becomes part of the markup. The three values go in
        // with one arg call, so a percent sign in one of them is not taken for a place marker.
        strHtml += QString("<p><span style='color:#97a3b6'>%1</span> &nbsp;<b>%2</b> &nbsp;%3</p>")
                       .arg(now.addSecs(-97 * i).toString("hh:mm:ss"), cameraName(i).toHtmlEscaped(),
                            bAlarm ? "<span style='color:#e5534b'>" + strEvent + "</span>" : strEvent);
    }
    pLog->setHtml(strHtml);
    // Keeps each event on one line; a long one scrolls sideways instead of wrapping.
    pLog->setLineWrapMode(QTextEdit::NoWrap);

    auto *pColumn = new QVBoxLayout(pBody);
    pColumn->addWidget(pLog);
    pColumn->addWidget(makeHint("Event log of " + siteNames().value(0) + ", newest first"));
}

// Finds two buttons inside the bar by object name, gives them icons and shows them. Both names
// must belong to vorel::ToolButton children of the bar, because the search result is used at once.
void showPageButtons(QScrollBar *pBar, const char *szFirst, const char *szSecond, const char *szFirstIcon,
                     const char *szSecondIcon)
{
    const std::pair<const char *, const char *> buttons[] = {{szFirst, szFirstIcon}, {szSecond, szSecondIcon}};
    for (const auto &[szName, szIcon] : buttons) {
        auto *pButton = pBar->findChild<vorel::ToolButton *>(szName);
        // "chevron-left" becomes ":/images/base/chevron-left.png".
        pButton->setIcon(QIcon(QString(":/images/base/%1.png").arg(szIcon)));
        pButton->setFixedSize(16, 16);
        pButton->show();
    }
    pBar->setObjectName("pagedScrollBar");
}

void addScrollBars(QWidget *pBody)
{
    auto *pPosition = makeHint("");
    auto *pHours = new vorel::HorScrollBar;
    pHours->setRange(0, 23);
    pHours->setPageStep(6);
    pHours->setValue(14);
    auto *pCameras = new vorel::VerScrollBar;
    pCameras->setRange(0, 47);
    pCameras->setPageStep(8);
    pCameras->setValue(8);
    const auto report = [=] {
        // The hour is padded to two digits, so 7 reads "07:00".
        pPosition->setText(QString("Playback from %1:00, cameras %2 to %3 of 48")
                               .arg(pHours->value(), 2, 10, QChar('0'))
                               .arg(pCameras->value() + 1)
                               .arg(pCameras->value() + pCameras->pageStep()));
    };
    QObject::connect(pHours, &QScrollBar::valueChanged, pPosition, report);
    QObject::connect(pCameras, &QScrollBar::valueChanged, pPosition, report);
    // The values were set before the signals were connected, so the first line of text needs a
    // call by hand.
    report();

    auto *pPlain = new vorel::HorScrollBar;
    pPlain->setRange(0, 100);
    pPlain->setValue(30);
    auto *pDisabled = new vorel::HorScrollBar;
    pDisabled->setRange(0, 100);
    pDisabled->setValue(60);
    pDisabled->setEnabled(false);
    showPageButtons(pHours, "m_pLeftToolButton", "m_pRightToolButton", "chevron-left", "chevron-right");
    showPageButtons(pCameras, "m_pPreToolButton", "m_pNextToolButton", "chevron-up", "chevron-down");
    pCameras->setMinimumHeight(100);

    auto *pGrid = new QGridLayout(pBody);
    pGrid->addWidget(new QLabel("Page buttons"), 0, 0);
    pGrid->addWidget(pHours, 0, 1);
    pGrid->addWidget(new QLabel("Plain"), 1, 0);
    pGrid->addWidget(pPlain, 1, 1);
    pGrid->addWidget(new QLabel("Disabled"), 2, 0);
    pGrid->addWidget(pDisabled, 2, 1);
    pGrid->addWidget(pPosition, 3, 0, 1, 2);
    // The vertical bar spans all five rows. Row 4 holds nothing else and takes the spare height,
    // so the rows beside the bar stay together at the top.
    pGrid->addWidget(pCameras, 0, 2, 5, 1);
    pGrid->setRowStretch(4, 1);
    pGrid->setColumnStretch(1, 1);
}

} // namespace

// The numbers after each title are row and column, then the rows and columns to span: the password
// card fills rows 0 and 1 of the third column, and the scroll bars run below all three.
void fillTextSection(Page *pSection, Page *pPage)
{
    vorel::CheckBox *pMotion = addCheckBoxes(pSection->addCard("Check boxes", 0, 0));
    addCameraTiles(pSection->addCard("Camera tiles", 0, 1));
    addStrengthBars(pSection->addCard("Password strength", 0, 2, 2, 1));
    addTextEdits(pSection->addCard("Text edits with a byte limit", 1, 0));
    addEventLog(pSection->addCard("Text browser", 1, 1));
    addScrollBars(pSection->addCard("Scroll bars", 2, 0, 1, 3));
    // The scroll bars need little height; the rest goes to the cards above them.
    pSection->grid()->setRowStretch(0, 1);
    pSection->grid()->setRowStretch(1, 1);

    pPage->addScene("text-custom-tip", [=] {
        // The section has to be on screen first, because the event needs the box's final place to
        // compute its global position.
        showSection(pSection);
        const QPoint pos = pMotion->rect().center();
        QHelpEvent event(QEvent::ToolTip, pos, pMotion->mapToGlobal(pos));
        // Delivered directly, without waiting for the mouse to rest. sendEvent returns after the
        // event is handled and does not take ownership, so the event may live on the stack.
        QApplication::sendEvent(pMotion, &event);
    });
}

} // namespace showcase
