/*
 * Works the layout dialog as a user does, with clicks, keys and typed names, and checks its rows,
 * buttons, signal, messages and the layout file. init() writes two layouts and the dialog reads
 * them when an Editor creates it, so a test that wants to open on other layouts writes them before
 * that. Question boxes and name dialogs block inside the click that opens them, so the Answerer or
 * NextModal that deals with them has to exist before the click. Toasts, tips and the text codec
 * are shared by the whole process and are reset between uses.
 */
#include "LayoutFixture.h"

#include "Support/Modal.h"
#include "Support/SignalLog.h"
#include "Support/System.h"
#include "Support/TestMain.h"

#include <vorel/Common/GuiTextCodec.h>
#include <vorel/Common/Paths.h>
#include <vorel/Common/ToolTip.h>
#include <vorel/SplitLayout/ConfigurableLayoutWidget.h>
#include <vorel/SplitLayout/CustomLayoutEdit.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTextCodec>
#include <QTextDocument>

#include <optional>

using vorel::CustomLayoutEdit;

namespace {

QString layoutFile()
{
    return vorel::GetTargetPathFile("WidgetLayout/CustomWidgetLayout.xml");
}

/// A layout file as the library writes it, in GB2312.
QByteArray gbFile(const QString &strBody)
{
    // fixture::file() is read as UTF-8 here, and the text is then encoded anew, so names outside
    // ASCII reach the dialog as GB2312 bytes.
    return QTextCodec::codecForName("GB2312")->fromUnicode(QString::fromUtf8(fixture::file(strBody)));
}

QByteArray fileBytes()
{
    return support::readFile(layoutFile());
}

/// Answers every question box that opens while it lives, and counts them. Name dialogs get `strName`.
class Answerer : public QObject
{
public:
    // A modal box keeps the test waiting in an event loop of its own. The timer still fires in
    // that loop, so the button is pressed from there and the click that opened the box can return.
    explicit Answerer(bool bYes, QString strName = {})
    {
        m_timer.callOnTimeout([this, bYes, strName] {
            QWidget *pModal = QApplication::activeModalWidget();
            // A box may still be the active one at the next tick; remembering it keeps it from
            // being answered and counted twice.
            if (!pModal || pModal == m_pLast)
                return;
            m_pLast = pModal;
            // The name field tells a name dialog from a question box. Name dialogs aren't counted,
            // and an empty strName cancels them.
            if (auto *pName = pModal->findChild<QLineEdit *>("m_pNameEdit")) {
                if (strName.isEmpty()) {
                    pModal->findChild<QPushButton *>("btnCancel")->click();
                    return;
                }
                pName->setText(strName);
                pModal->findChild<QPushButton *>("btnConfirm")->click();
                return;
            }
            ++m_iQuestions;
            pModal->findChild<QPushButton *>(bYes ? "btnConfirm" : "btnCancel")->click();
        });
        m_timer.start(1);
    }

    int questions() const { return m_iQuestions; }

private:
    QTimer m_timer;
    // Becomes null when the box is deleted, so a later box at the same address is still taken as
    // new.
    QPointer<QWidget> m_pLast;
    int m_iQuestions = 0;
};

/// The dialog, shown, with its parts at hand.
struct Editor
{
    // Waits for the window to be on screen, so that the row rectangles and mouse points used
    // afterwards belong to a finished layout.
    Editor()
    {
        pDialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(pDialog));
    }
    // A test may have deleted the dialog already; the pointer is null then and the delete does
    // nothing.
    ~Editor() { delete pDialog; }

    // Both the object name and the type have to match. Callers use the result without a check, so
    // the names in these tests must follow those in the dialog.
    template <typename T>
    T *child(const char *szName)
    {
        return pDialog->findChild<T *>(szName);
    }
    QListWidget *list() { return child<QListWidget>("m_pLayoutListWidget"); }
    QLineEdit *name() { return child<QLineEdit>("m_pEdtLayoutName"); }
    vorel::ConfigurableLayoutWidget *grid()
    {
        return child<vorel::ConfigurableLayoutWidget>("m_pConfiguarbleLayoutWidget");
    }
    void click(const char *szButton) { QTest::mouseClick(child<QAbstractButton>(szButton), Qt::LeftButton); }
    void clickRow(int iRow)
    {
        const QRect rect = list()->visualItemRect(list()->item(iRow));
        // Item views take their mouse input on the viewport, and visualItemRect() is given in
        // viewport coordinates.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rect.center());
    }
    /// Merges the two top-left cells of a 3 x 3 grid.
    void merge()
    {
        // The drag only selects the cells; the button afterwards merges them. On grids of other
        // sizes the tests use this just to make an edit.
        QTest::mousePress(grid(), Qt::LeftButton, {}, QPoint(113, 75));
        QTest::mouseMove(grid(), QPoint(337, 75));
        QTest::mouseRelease(grid(), Qt::LeftButton, {}, QPoint(337, 75));
        click("m_pBtnMerge");
    }
    /// "201:Lobby* 202:Yard": type and text of every row, the current one starred.
    QString rows()
    {
        QStringList parts;
        for (int i = 0; i < list()->count(); ++i) {
            const QListWidgetItem *pItem = list()->item(i);
            parts << pItem->data(Qt::UserRole).toString() + ':' + pItem->text()
                         + (pItem == list()->currentItem() ? "*" : "");
        }
        return parts.join(' ');
    }
    /// Which of Add, Remove, Save, the name, the box and Merge are enabled, as "+" and "-".
    QString enabled()
    {
        QString strState;
        // The casts give the entries one common type, which a braced list in a range-for needs.
        // With no layout to edit the result is "+-----": only Add is on.
        for (QWidget *pWidget :
             {static_cast<QWidget *>(child<QPushButton>("m_pBtnAdd")),
              static_cast<QWidget *>(child<QPushButton>("m_pBtnRemove")),
              static_cast<QWidget *>(child<QPushButton>("btnConfirm")), static_cast<QWidget *>(name()),
              static_cast<QWidget *>(child<QComboBox>("m_pCboRowColType")),
              static_cast<QWidget *>(child<QPushButton>("m_pBtnMerge"))})
            strState += pWidget->isEnabled() ? '+' : '-';
        return strState;
    }

    // A guarded pointer, as the dialog may go away in the middle of a test; it turns null then.
    QPointer<CustomLayoutEdit> pDialog = new CustomLayoutEdit;
};

/// The message of the toast, which is closed so that the next message opens a fresh one; empty without toast.
QString takeToast()
{
    for (QWidget *pWindow : QApplication::topLevelWidgets()) {
        // Looks the toast up by class name among the top-level windows, since it isn't a child of
        // the dialog.
        if (pWindow->inherits("vorel::InformationDlg")) {
            const QString strText = pWindow->findChild<QTextBrowser *>("m_pLabelPath")->toPlainText();
            delete pWindow;
            return strText;
        }
    }
    return {};
}

// The two layouts differ in size, so the text of the size box shows which of them is loaded.
const QString g_strTwoLayouts = fixture::plainEntry(201, "Lobby", 4, 4) + fixture::plainEntry(202, "Yard", 3, 3);

} // namespace

class CustomLayoutEditTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opensOnTheFirstLayout();
    void opensEmptyWithoutLayouts();
    void addTakesTheFileFreeNumber();
    void namesAreChecked_data();
    void namesAreChecked();
    void aFailedSaveChangesNothing_data();
    void aFailedSaveChangesNothing();
    void editsAreAskedAboutOnce_data();
    void editsAreAskedAboutOnce();
    void aRefusedNameKeepsTheDialogOpen();
    void goodSavesLeaveNothingChanged();
    void removalSelectsTheRowBefore_data();
    void removalSelectsTheRowBefore();
    void namesArePlainText();
    void theBoxFollowsTheGrid();
    void theHostMayDeleteTheDialog();
};

void CustomLayoutEditTest::init()
{
    support::writeFile(layoutFile(), fixture::file(g_strTwoLayouts));
}

// Runs after failed tests too. A toast left open would be taken for one of the next test, and
// namesArePlainText() leaves the codec on UTF-8.
void CustomLayoutEditTest::cleanup()
{
    takeToast();
    vorel::InitGuiTextCodec(QTextCodec::codecForName("GB2312"));
}

void CustomLayoutEditTest::opensOnTheFirstLayout()
{
    Editor editor;
    QCOMPARE(editor.pDialog->size(), QSize(900, 620));
    QCOMPARE(editor.rows(), "201:Lobby* 202:Yard");
    QCOMPARE(editor.name()->text(), "Lobby");
    QCOMPARE(editor.child<QComboBox>("m_pCboRowColType")->currentText(), "4 x 4");
    QCOMPARE(editor.enabled(), "++++++");
    QCOMPARE(editor.list()->item(0)->sizeHint(), QSize(180, 60));
}

void CustomLayoutEditTest::opensEmptyWithoutLayouts()
{
    // Replaces the file from init() before the dialog is created and reads it.
    support::writeFile(layoutFile(), fixture::file(""));
    Editor editor;
    QCOMPARE(editor.rows(), "");
    QCOMPARE(editor.child<QComboBox>("m_pCboRowColType")->currentText(), "3 x 3");
    QCOMPARE(editor.enabled(), "+-----");

    support::SignalLog log(editor.pDialog, {"SignalConfigChanged"});
    // Hosts connect by string, spelling the types as the signal does.
    QSignalSpy spy(editor.pDialog,
                   SIGNAL(SignalConfigChanged(CustomLayoutEdit::ConfigChangedType, SplitTypeData::SplitType)));
    // The spy is invalid when no signal has exactly this spelling, and its count would then stay
    // at 0 whatever the dialog sends.
    QVERIFY(spy.isValid());
    Answerer answer(true, "Dock");
    editor.click("m_pBtnAdd");
    QCOMPARE(spy.count(), 1);
    QCOMPARE(editor.rows(), "201:Dock*");
    // The first number is the kind of change: 0 for an added layout, 1 for a saved one and 2 for a
    // removed one. The second is the type of the layout.
    QCOMPARE(log.take(), "SignalConfigChanged(0,201)");
    QCOMPARE(fixture::savedCells(fileBytes(), 201),
             "9 | 1,1,1 | 1,1,1 | 0,0,1,1 0,1,1,1 0,2,1,1 1,0,1,1 1,1,1,1 1,2,1,1 2,0,1,1 2,1,1,1 2,2,1,1");
    // With no layout selected there are no edits to ask about, and adding shows no toast when it
    // succeeds.
    QCOMPARE(answer.questions(), 0);
    QCOMPARE(takeToast(), "");
}

void CustomLayoutEditTest::addTakesTheFileFreeNumber()
{
    Editor editor;
    // Another program took 203 after the dialog had read the file.
    support::writeFile(layoutFile(), fixture::file(g_strTwoLayouts + fixture::plainEntry(203, "Gate", 2, 2)));
    support::SignalLog log(editor.pDialog, {"SignalConfigChanged"});
    Answerer answer(true, "Dock");
    editor.click("m_pBtnAdd");
    // The number comes from the file as it is now and not from the rows: 203 is taken there, so
    // Dock gets 204. The foreign layout doesn't appear in the list.
    QCOMPARE(editor.rows(), "201:Lobby 202:Yard 204:Dock*");
    QCOMPARE(log.take(), "SignalConfigChanged(0,204)");
    QCOMPARE(fixture::entries(fileBytes()), "201:Lobby 202:Yard 203:Gate 204:Dock");

    Answerer another(true, "Ramp");
    editor.click("m_pBtnAdd");
    QCOMPARE(editor.rows(), "201:Lobby 202:Yard 204:Dock 205:Ramp*");
    // Only four rows are listed, one below the limit of five, so the button has no reason to go
    // off yet.
    QVERIFY(editor.child<QPushButton>("m_pBtnAdd")->isEnabled());
    Answerer last(true, "Roof");
    editor.click("m_pBtnAdd");
    // The file is full although the list is not: nothing is added.
    QCOMPARE(editor.rows(), "201:Lobby 202:Yard 204:Dock 205:Ramp*");
    QCOMPARE(fixture::entries(fileBytes()), "201:Lobby 202:Yard 203:Gate 204:Dock 205:Ramp");
}

void CustomLayoutEditTest::namesAreChecked_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("entries");

    // Blanks are trimmed before the check, so a name of two spaces counts as empty and " Hall " is
    // stored as "Hall".
    QTest::newRow("empty") << "  "
                           << "Name cannot be empty."
                           << "201:Lobby 202:Yard";
    QTest::newRow("another layout's") << "Yard"
                                      << "Layout name is exist."
                                      << "201:Lobby 202:Yard";
    QTest::newRow("its own") << "Lobby"
                             << ""
                             << "201:Lobby 202:Yard";
    // Names are compared with their case, so "yard" may stand beside "Yard".
    QTest::newRow("case differs") << "yard"
                                  << ""
                                  << "201:yard 202:Yard";
    QTest::newRow("padded") << " Hall "
                            << ""
                            << "201:Hall 202:Yard";
}

void CustomLayoutEditTest::namesAreChecked()
{
    QFETCH(QString, name);
    QFETCH(QString, tip);
    QFETCH(QString, entries);

    // The tip is shared by the whole process; without this, the text left by an earlier row could
    // be read as the tip of this one.
    vorel::ToolTip::HideTipImmediately();
    Editor editor;
    support::SignalLog log(editor.pDialog, {"SignalConfigChanged"});
    editor.name()->setText(name);
    editor.click("btnConfirm");
    QCOMPARE(fixture::entries(fileBytes()), entries);
    // An empty tip in the data stands for a name that is accepted and saved.
    if (tip.isEmpty()) {
        QCOMPARE(log.take(), "SignalConfigChanged(1,201)");
        QCOMPARE(takeToast(), "Saved.");
        QCOMPARE(editor.rows().section(' ', 0, 0), "201:" + name.trimmed() + "*");
    } else {
        // A refused name sends no signal, leaves the file alone and puts the focus back in the
        // name field for another try.
        QCOMPARE(log.take(), "");
        QCOMPARE(vorel::ToolTip::Text(), tip);
        QVERIFY(editor.name()->hasFocus());
    }
}

void CustomLayoutEditTest::aFailedSaveChangesNothing_data()
{
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QString>("action");

    // Three troubles with five actions each give fifteen rows, named such as "full disk, close".
    for (const char *szTrouble : {"missing file", "malformed file", "full disk"}) {
        for (const char *szAction : {"save", "add", "remove", "close", "row"})
            QTest::addRow("%s, %s", szTrouble, szAction) << szTrouble << szAction;
    }
}

void CustomLayoutEditTest::aFailedSaveChangesNothing()
{
    QFETCH(QString, trouble);
    QFETCH(QString, action);

    Editor editor;
    // Add and Remove save nothing of the edits, so they are tried without any.
    const bool bEdited = action != "add" && action != "remove";
    if (bEdited)
        editor.name()->setText("Hall");
    if (trouble == "missing file")
        QFile::remove(layoutFile());
    else if (trouble == "malformed file")
        support::writeFile(layoutFile(), fixture::file(fixture::plainEntry(201, "Lobby & Co", 4, 4)));
    // Taken after the trouble is set up, so the comparison at the end covers what the action
    // itself did to the file.
    const QByteArray before = fileBytes();
    // Held in an optional so that the disk can be full for the action alone and have room again
    // before the checks.
    std::optional<support::FullDisk> full;
    if (trouble == "full disk")
        full.emplace();

    // Each ignoreMessage() call takes one warning, and a warning that doesn't come fails the test,
    // so the loop has to match the number of reads.
    if (trouble == "malformed file" && action == "add") {
        // The file is read before a number is chosen, and again to go back to the selected layout.
        for (int i = 0; i < 2; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not well-formed"));
    }
    support::SignalLog log(editor.pDialog, {"SignalConfigChanged"});
    // Says yes to saving or removing and names a new layout "Dock", so the action gets as far as
    // the file before it fails.
    auto answer = std::make_unique<Answerer>(true, "Dock");
    if (action == "save")
        editor.click("btnConfirm");
    else if (action == "add")
        editor.click("m_pBtnAdd");
    else if (action == "remove")
        editor.click("m_pBtnRemove");
    else if (action == "close")
        editor.pDialog->close();
    else
        editor.clickRow(1);
    full.reset();
    // Has to be gone before the second close below, where another Answerer says no; with both
    // alive, either could press the button.
    answer.reset();

    QCOMPARE(takeToast(), "Save failed.");
    QCOMPARE(log.take(), "");
    QCOMPARE(fileBytes(), before);
    // The row still reads "Lobby", because a row takes its new text only from a save that worked.
    QCOMPARE(editor.rows(), "201:Lobby* 202:Yard");
    QVERIFY(editor.pDialog->isVisible());
    // Whatever was not saved still counts as unsaved.
    if (bEdited) {
        QCOMPARE(editor.name()->text(), "Hall");
        Answerer no(false);
        editor.pDialog->close();
        // Saying no lets the dialog go without saving; that it asks at all shows that the edit was
        // kept.
        QCOMPARE(no.questions(), 1);
    }
}

void CustomLayoutEditTest::editsAreAskedAboutOnce_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("entries");

    // "No" drops the rename and goes on with what the user did; "yes" saves it first, so both the
    // row and the file read "Hall".
    QTest::newRow("row by mouse, no") << "mouse" << false << "201:Lobby 202:Yard*"
                                      << "201:Lobby 202:Yard";
    QTest::newRow("row by mouse, yes") << "mouse" << true << "201:Hall 202:Yard*"
                                       << "201:Hall 202:Yard";
    QTest::newRow("row by key, no") << "key" << false << "201:Lobby 202:Yard*"
                                    << "201:Lobby 202:Yard";
    QTest::newRow("row by key, yes") << "key" << true << "201:Hall 202:Yard*"
                                     << "201:Hall 202:Yard";
    QTest::newRow("escape, yes") << "escape" << true << "201:Hall* 202:Yard"
                                 << "201:Hall 202:Yard";
    QTest::newRow("close button, no") << "close" << false << "201:Lobby* 202:Yard"
                                      << "201:Lobby 202:Yard";
    // The question about the edits comes first and the name dialog second, so one click leads to
    // two modal windows but only one question.
    QTest::newRow("add, no") << "add" << false << "201:Lobby 202:Yard 203:Dock*"
                             << "201:Lobby 202:Yard 203:Dock";
}

void CustomLayoutEditTest::editsAreAskedAboutOnce()
{
    QFETCH(QString, way);
    QFETCH(bool, yes);
    QFETCH(QString, rows);
    QFETCH(QString, entries);

    Editor editor;
    editor.name()->setText("Hall");
    // The name is used only by the "add" way; the others open no name dialog.
    Answerer answer(yes, "Dock");
    if (way == "mouse")
        editor.clickRow(1);
    else if (way == "key")
        QTest::keyClick(editor.list(), Qt::Key_Down);
    else if (way == "escape")
        QTest::keyClick(editor.pDialog, Qt::Key_Escape);
    else if (way == "close")
        editor.click("btnClose");
    else
        editor.click("m_pBtnAdd");
    // Exactly one: a click on a row is both a press and a change of the current row, and it must
    // not ask for each of them.
    QCOMPARE(answer.questions(), 1);
    QCOMPARE(editor.rows(), rows);
    QCOMPARE(fixture::entries(fileBytes()), entries);
    QCOMPARE(editor.pDialog->isVisible(), way != "escape" && way != "close");
}

void CustomLayoutEditTest::aRefusedNameKeepsTheDialogOpen()
{
    Editor editor;
    editor.merge();
    // Yes to the question leads to a save that the empty name makes impossible, so closing has to
    // be called off.
    editor.name()->clear();
    Answerer answer(true);
    editor.click("btnClose");
    QCOMPARE(answer.questions(), 1);
    QVERIFY(editor.pDialog->isVisible());
    QCOMPARE(vorel::ToolTip::Text(), "Name cannot be empty.");

    // The press that would change the row is swallowed as well.
    editor.clickRow(1);
    QCOMPARE(editor.rows(), "201:Lobby* 202:Yard");
    // The counter runs on from the close button: one question for that and one for the click on
    // the row.
    QCOMPARE(answer.questions(), 2);
}

void CustomLayoutEditTest::goodSavesLeaveNothingChanged()
{
    Editor editor;
    editor.name()->setText("Hall");
    {
        // Yes saves the rename; the name dialog is then cancelled.
        Answerer answer(true);
        // The Answerer has no name to give, so it cancels the name dialog and no row is added.
        editor.click("m_pBtnAdd");
        QCOMPARE(answer.questions(), 1);
    }
    QCOMPARE(takeToast(), "Saved.");
    QCOMPARE(editor.rows(), "201:Hall* 202:Yard");

    // No Answerer lives here, and a question would leave the test waiting in its box. The rename
    // was saved, so the click must change the row without asking.
    editor.clickRow(1);
    editor.merge();
    {
        Answerer answer(true);
        editor.click("m_pBtnRemove");
        // Removing an edited layout asks only whether to remove it, not about the edits that go
        // with it.
        QCOMPARE(answer.questions(), 1);
    }
    QCOMPARE(editor.rows(), "201:Hall*");
    {
        Answerer answer(true);
        editor.click("m_pBtnRemove");
    }
    QCOMPARE(editor.rows(), "");
    // With the last layout gone the dialog is back in the state it has when opened on an empty
    // file.
    QCOMPARE(editor.enabled(), "+-----");
    QCOMPARE(editor.name()->text(), "");
    Answerer none(false);
    editor.pDialog->close();
    // The merge was thrown away together with its layout, so nothing is left to ask about on
    // closing.
    QCOMPARE(none.questions(), 0);
}

void CustomLayoutEditTest::removalSelectsTheRowBefore_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("rows");

    // The row above the removed one becomes current, and for the first row the one that moves up
    // into its place: removing row 2 selects row 1, removing row 0 selects the new row 0.
    QTest::newRow("third of four") << 2 << "201:A 202:B* 204:D";
    QTest::newRow("first of four") << 0 << "202:B* 203:C 204:D";
    QTest::newRow("last of four") << 3 << "201:A 202:B 203:C*";
}

void CustomLayoutEditTest::removalSelectsTheRowBefore()
{
    QFETCH(int, row);
    QFETCH(QString, rows);

    support::writeFile(layoutFile(),
                       fixture::file(fixture::plainEntry(201, "A", 3, 3) + fixture::plainEntry(202, "B", 4, 4)
                                     + fixture::plainEntry(203, "C", 5, 5) + fixture::plainEntry(204, "D", 6, 6)));
    Editor editor;
    // Nothing is edited yet, so the change of row asks no question and needs no Answerer.
    editor.list()->setCurrentRow(row);
    support::SignalLog log(editor.pDialog, {"SignalConfigChanged"});
    Answerer answer(true);
    editor.click("m_pBtnRemove");
    // The types were written in row order from 201, so row 2 is type 203.
    QCOMPARE(log.take(), QString("SignalConfigChanged(2,%1)").arg(201 + row));
    QCOMPARE(editor.rows(), rows);
    const QString strCurrent = editor.list()->currentItem()->text();
    // The name field has to follow the selection; keeping the removed name would give it to the
    // next layout on saving.
    QCOMPARE(editor.name()->text(), strCurrent);
    QVERIFY(!fixture::entries(fileBytes()).contains(QString::number(201 + row)));

    // The grid holds the selected layout: saving it writes that layout's entry.
    editor.merge();
    editor.click("btnConfirm");
    QCOMPARE(log.take(),
             QString("SignalConfigChanged(1,%1)").arg(editor.list()->currentItem()->data(Qt::UserRole).toInt()));
}

void CustomLayoutEditTest::namesArePlainText()
{
    // The codec decides how many bytes a typed character counts for; in UTF-8 each of the
    // characters used here takes three.
    vorel::InitGuiTextCodec(QTextCodec::codecForName("UTF-8"));
    const QString strLong = QString::fromUtf8("东门停车场入口通道");
    support::writeFile(layoutFile(), gbFile(fixture::plainEntry(201, strLong, 3, 3)
                                            + fixture::plainEntry(202, "&lt;b&gt;Gate&lt;/b&gt;", 3, 3)));
    Editor editor;
    QCOMPARE(editor.name()->text(), strLong);
    const QString strTip = editor.list()->item(1)->toolTip();
    QTextDocument shown;
    // Reads the tip the way a tool tip does, as HTML if it looks like it. A name put in unescaped
    // would lose its tags and come out as "Gate".
    if (Qt::mightBeRichText(strTip))
        shown.setHtml(strTip);
    else
        shown.setPlainText(strTip);
    QCOMPARE(shown.toPlainText(), "<b>Gate</b>");

    // A whole stored name counts as unchanged; typing is held to 16 bytes.
    Answerer answer(false);
    editor.clickRow(1);
    QCOMPARE(answer.questions(), 0);
    editor.name()->clear();
    for (const QChar character : strLong) {
        // These characters have no key code of their own, so the events carry key 0 and only the
        // text.
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(editor.name(), &key);
    }
    // Five characters make 15 bytes and a sixth would make 18, so the remaining ones are refused.
    QCOMPARE(editor.name()->text(), strLong.left(5));
}

void CustomLayoutEditTest::theBoxFollowsTheGrid()
{
    Editor editor;
    auto *pBox = editor.child<QComboBox>("m_pCboRowColType");
    // Index 2 is the 5 x 5 grid, as the 25 windows saved at the end show.
    pBox->setCurrentIndex(2);
    // A new grid size is no edit: another row loads without a question.
    Answerer answer(false);
    editor.clickRow(1);
    QCOMPARE(answer.questions(), 0);
    // Loading a row sets the box to the size of that layout, here the one of Yard, and the size
    // tried out on Lobby is lost.
    QCOMPARE(pBox->currentText(), "3 x 3");
    pBox->setCurrentIndex(2);
    editor.click("btnConfirm");
    QCOMPARE(fixture::savedCells(fileBytes(), 202).section(" | ", 0, 2), "25 | 1,1,1,1,1 | 1,1,1,1,1");
}

void CustomLayoutEditTest::theHostMayDeleteTheDialog()
{
    Editor editor;
    editor.name()->setText("Hall");
    // Deletes the dialog while its question is open, so the code that runs after the box closes
    // must find out that the dialog is gone.
    support::NextModal act([&](QWidget *) { delete editor.pDialog; });
    // Only the press: the viewport is gone before a release could follow.
    QListWidget *pList = editor.list();
    QTest::mousePress(pList->viewport(), Qt::LeftButton, {}, pList->visualItemRect(pList->item(1)).center());
    QVERIFY(act.wasShown());
    QVERIFY(!editor.pDialog);

    // Made without an Editor, since the slot below deletes it and nothing else owns it.
    auto *pDialog = new CustomLayoutEdit;
    QPointer<CustomLayoutEdit> pGuard(pDialog);
    connect(pDialog, &CustomLayoutEdit::SignalConfigChanged, pDialog, [pDialog] { delete pDialog; });
    pDialog->show();
    // Saving sends the signal even without an edit, and the slot deletes the dialog in the middle
    // of that click.
    QTest::mouseClick(pDialog->findChild<QPushButton *>("btnConfirm"), Qt::LeftButton);
    QVERIFY(!pGuard);
    // The toast of a good save comes after the signal; with the dialog gone by then, none may
    // appear.
    QCOMPARE(takeToast(), "");
}

HALVEX_TEST_MAIN(CustomLayoutEditTest)
#include "CustomLayoutEditTest.moc"
