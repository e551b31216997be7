/*
 * Tests a small dialog for renaming a tag, from the outside: text is typed into its edit, a button
 * or Escape closes it, and the signals sent are compared as one line of text. Runs through exec()
 * block until the dialog closes, so their input is prepared beforehand and carried out once the
 * dialog is up. A name is saved only if it is confirmed and differs from the one set before, while
 * closing is reported either way. The byte limit depends on a text codec shared by the whole
 * program, which is set again before each test.
 */
#include "Support/Modal.h"
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Charts/TagEditDialog.h>
#include <vorel/Common/GuiTextCodec.h>
#include <vorel/Common/ToolTip.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTextCodec>

using vorel::TagEditDialog;

namespace {

constexpr char kTime[] = "2024-06-03 14:25:07";

// The dialog has a second line edit for the time, which is read-only; that difference is what
// picks out the name. The callers use the result unchecked, so a dialog without an editable field
// would crash the test.
QLineEdit *nameEdit(TagEditDialog *pDialog)
{
    const QList<QLineEdit *> edits = pDialog->findChildren<QLineEdit *>();
    for (QLineEdit *pEdit : edits) {
        if (!pEdit->isReadOnly())
            return pEdit;
    }
    return nullptr;
}

/// Replaces the name as a user does: select all, then type.
void typeName(TagEditDialog *pDialog, const QString &strName)
{
    QLineEdit *pEdit = nameEdit(pDialog);
    QTest::keyClick(pEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(pEdit, Qt::Key_Delete);
    QTest::keyClicks(pEdit, strName);
}

void leave(TagEditDialog *pDialog, const QString &strWay)
{
    if (strWay == "confirm")
        QTest::mouseClick(pDialog->getConfirmButtom(), Qt::LeftButton);
    else if (strWay == "cancel")
        QTest::mouseClick(pDialog->getCancelButtom(), Qt::LeftButton);
    else
        QTest::keyClick(nameEdit(pDialog), Qt::Key_Escape);
}

/// Types each character as a keyboard layout of its script would, which QTest cannot do beyond Latin.
void typeText(QWidget *pWidget, const QString &strText)
{
    for (const QChar ch : strText) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(pWidget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(pWidget, &release);
    }
}

} // namespace

class TagEditDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void showsTheTagReadyForNaming();
    void reportsOnlyAChangedName_data();
    void reportsOnlyAChangedName();
    void refusesABlankNameAndStaysOpen();
    void limitsTheNameToFortyBytes_data();
    void limitsTheNameToFortyBytes();
    void keepsAStoredNameBeyondTheLimit();
    void survivesDeletionFromItsSignals_data();
    void survivesDeletionFromItsSignals();
};

void TagEditDialogTest::init()
{
    // Runs before each data row too, so a codec chosen by one row cannot change the byte limit of
    // the next.
    vorel::InitGuiTextCodec(QTextCodec::codecForName("UTF-8"));
}

void TagEditDialogTest::showsTheTagReadyForNaming()
{
    TagEditDialog dialog;
    dialog.SetTagTime(kTime);
    dialog.SetInputText("Forklift at gate 2");
    dialog.show();
    // Keyboard focus exists only in an active window, and the focus check below depends on it.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    QCOMPARE(dialog.size(), QSize(280, 210));
    QCOMPARE(dialog.windowTitle(), "Edit Tag");
    QTRY_COMPARE(QApplication::focusWidget(), nameEdit(&dialog));
    QCOMPARE(nameEdit(&dialog)->text(), "Forklift at gate 2");

    // The time is shown, and typing cannot change it.
    QLineEdit *pTime = nullptr;
    for (QLineEdit *pEdit : dialog.findChildren<QLineEdit *>())
        pTime = pEdit->isReadOnly() ? pEdit : pTime;
    QVERIFY(pTime);
    QCOMPARE(pTime->text(), kTime);
    QTest::keyClicks(pTime, "x");
    QCOMPARE(pTime->text(), kTime);
}

void TagEditDialogTest::reportsOnlyAChangedName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("fired");
    QTest::addColumn<int>("result");

    // The save comes before the close and carries the tag's time together with the new name.
    const QString strSaved = QString("SignalSaveInput(%1,Loading dock) SignalClosed").arg(kTime);
    QTest::newRow("renamed") << "Loading dock"
                             << "confirm" << strSaved << 1;
    QTest::newRow("renamed, spaces trimmed") << "  Loading dock \t"
                                             << "confirm" << strSaved << 1;
    // The name is trimmed before it is compared, so added spaces alone are no rename. The dialog
    // still closes as confirmed, with result 1.
    QTest::newRow("same name with spaces") << "  Gate 2 "
                                           << "confirm"
                                           << "SignalClosed" << 1;
    QTest::newRow("same name") << "Gate 2"
                               << "confirm"
                               << "SignalClosed" << 1;
    QTest::newRow("cancel after editing") << "Loading dock"
                                          << "cancel"
                                          << "SignalClosed" << 0;
    QTest::newRow("escape after editing") << "Loading dock"
                                          << "escape"
                                          << "SignalClosed" << 0;
    // A blank name is refused only on confirming; cancelling closes the dialog whatever the edit
    // holds.
    QTest::newRow("cancel a blank name") << "   "
                                         << "cancel"
                                         << "SignalClosed" << 0;
}

void TagEditDialogTest::reportsOnlyAChangedName()
{
    QFETCH(QString, typed);
    QFETCH(QString, way);
    QFETCH(QString, fired);
    QFETCH(int, result);

    TagEditDialog dialog;
    dialog.SetTagTime(kTime);
    dialog.SetInputText("Old name");
    dialog.SetInputText("Gate 2"); // the last name set is the one compared with
    support::SignalLog log(&dialog, {"SignalSaveInput", "SignalClosed"});
    // Has to exist before exec() is called, because the test's own code does not go on until the
    // dialog has closed.
    support::NextModal act([&](QWidget *) {
        typeName(&dialog, typed);
        leave(&dialog, way);
    });
    QCOMPARE(dialog.exec(), result);
    // Without this check a callback that never ran could go unnoticed.
    QVERIFY(act.wasShown());
    QCOMPARE(log.take(), fired);
    QVERIFY(!dialog.isVisible());
}

void TagEditDialogTest::refusesABlankNameAndStaysOpen()
{
    TagEditDialog dialog;
    dialog.SetInputText("Gate 2");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    support::SignalLog log(&dialog, {"SignalSaveInput", "SignalClosed"});

    typeName(&dialog, "   ");
    QTest::mouseClick(dialog.getConfirmButtom(), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(log.take(), "");
    QCOMPARE(vorel::ToolTip::Text(), "Tag name cannot be empty.");
    QTRY_VERIFY(vorel::ToolTip::IsVisible());
    QCOMPARE(QApplication::focusWidget(), nameEdit(&dialog));
    // Still the initial result: the refused confirmation has neither accepted nor rejected the
    // dialog.
    QCOMPARE(dialog.result(), 0);
    vorel::ToolTip::HideTipImmediately();

    // Typing a name then confirms as usual.
    QTest::keyClicks(nameEdit(&dialog), "Dock");
    QTest::mouseClick(dialog.getConfirmButtom(), Qt::LeftButton);
    // The time is empty because this test never sets one. Blanks left from the refused attempt
    // would not show, since the name is trimmed.
    QCOMPARE(log.take(), "SignalSaveInput(,Dock) SignalClosed");
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), 1);
}

void TagEditDialogTest::limitsTheNameToFortyBytes_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    const QString strWide = QString(21, QChar(0x76D1));
    const QString strLatin = QString(45, 'c');
    // 20 characters of two bytes fill the 40 bytes exactly, and the 21st is dropped.
    QTest::newRow("two-byte characters") << QByteArray("GB2312") << strWide << strWide.left(20);
    // 13 characters take 39 bytes. A 14th would need 42, so it is refused whole and one byte stays
    // unused.
    QTest::newRow("three-byte characters") << QByteArray("UTF-8") << strWide << strWide.left(13);
    QTest::newRow("one-byte characters") << QByteArray("UTF-8") << strLatin << strLatin.left(40);
}

void TagEditDialogTest::limitsTheNameToFortyBytes()
{
    QFETCH(QByteArray, codec);
    QFETCH(QString, typed);
    QFETCH(QString, kept);

    // The limit is counted in the codec of the moment the dialog is built.
    vorel::InitGuiTextCodec(QTextCodec::codecForName(codec));
    TagEditDialog dialog;
    // Switched back before anything is typed: in the GB2312 row 20 characters must still fit,
    // while counting in UTF-8 would stop at 13.
    vorel::InitGuiTextCodec(QTextCodec::codecForName("UTF-8"));
    dialog.show();
    typeText(nameEdit(&dialog), typed);
    QCOMPARE(nameEdit(&dialog)->text(), kept);
}

void TagEditDialogTest::keepsAStoredNameBeyondTheLimit()
{
    // The limit is for typing: a longer name that the host stored is shown whole and is no rename.
    const QString strStored = "Forklift parked in front of loading gate 2";
    TagEditDialog dialog;
    dialog.SetTagTime(kTime);
    dialog.SetInputText(strStored);
    support::SignalLog log(&dialog, {"SignalSaveInput", "SignalClosed"});
    support::NextModal act([&](QWidget *) {
        QCOMPARE(nameEdit(&dialog)->text(), strStored);
        QTest::mouseClick(dialog.getConfirmButtom(), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), 1);
    QVERIFY(act.wasShown());
    QCOMPARE(log.take(), "SignalClosed");
}

void TagEditDialogTest::survivesDeletionFromItsSignals_data()
{
    QTest::addColumn<bool>("onSave");
    QTest::newRow("on save") << true;
    QTest::newRow("on close") << false;
}

void TagEditDialogTest::survivesDeletionFromItsSignals()
{
    QFETCH(bool, onSave);

    auto *pDialog = new TagEditDialog;
    QPointer<TagEditDialog> pWatch(pDialog);
    // Copies the pointer, so the handler does not depend on the local variable.
    const auto deleteDialog = [pDialog] { delete pDialog; };
    if (onSave)
        QObject::connect(pDialog, &TagEditDialog::SignalSaveInput, deleteDialog);
    else
        QObject::connect(pDialog, &TagEditDialog::SignalClosed, deleteDialog);

    support::NextModal act([&](QWidget *) {
        // The dialog starts without a name, so this one is a change and the save signal is sent.
        typeName(pDialog, "Van left");
        QTest::mouseClick(pDialog->getConfirmButtom(), Qt::LeftButton);
    });
    // The dialog was confirmed, yet exec() returns Rejected: QDialog notices that it was deleted
    // while running and has no result left to read.
    QCOMPARE(pDialog->exec(), int(QDialog::Rejected));
    QVERIFY(act.wasShown());
    QVERIFY(pWatch.isNull());
}

HALVEX_TEST_MAIN(TagEditDialogTest)
#include "TagEditDialogTest.moc"
