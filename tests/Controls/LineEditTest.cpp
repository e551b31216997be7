/*
 * Tests a family of text fields: the basic one with its extra signals, password and placeholder
 * variants, fields that refuse certain characters, and a spin box. Input arrives as key presses,
 * mouse clicks, direct focus events or program calls, and the tests compare text, tool tips and
 * logged signals. Two things are shared between tests: the system clipboard, which the clipboard
 * tests fill themselves, and the single refusal tip, which cleanup() removes.
 */
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Common/ToolLabel.h>
#include <vorel/Common/ToolTip.h>
#include <vorel/Controls/LineEditInterger.h>
#include <vorel/Controls/PasswordLineEdit.h>
#include <vorel/Controls/PlaceholdLineEdit.h>
#include <vorel/Controls/ValidateLineEditEx.h>

#include <QAction>
#include <QClipboard>
#include <QSpinBox>

namespace {

// Has to match the message of ValidateLineEdit exactly, including the line break and the space
// after it.
const QString kBuiltInMessage = "Input cannot contain any of the following characters:\n / \\ : * ? \" < > |";

// Delivers only the event: the widget's handler runs without an active window, but hasFocus() does
// not change.
void sendFocus(QWidget *pWidget, QEvent::Type type)
{
    QFocusEvent event(type, Qt::OtherFocusReason);
    QApplication::sendEvent(pWidget, &event);
}

} // namespace

class LineEditTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void reportsFinishClickAndFocus();
    void refusesClipboardKeysInPasswordMode_data();
    void refusesClipboardKeysInPasswordMode();
    void passwordKeysReachNoShortcut();
    void passwordFieldNeverTakesTheClipboard();
    void placeholderFieldSwapsItsToolTip();
    void refusesFileNameCharacters_data();
    void refusesFileNameCharacters();
    void explainsARefusalAtTheField();
    void takesAnotherPatternAndMessage();
    void spinBoxKeepsItsName();
};

void LineEditTest::cleanup()
{
    // Runs after each test function and each data row, so a tip cannot satisfy a later check.
    // Deleting null does nothing, which covers tests that show no tip; after a real one, instance
    // has to be reset or the next run would delete it twice.
    delete vorel::ToolLabel::instance;
}

void LineEditTest::reportsFinishClickAndFocus()
{
    vorel::LineEdit edit;
    edit.setText("Main gate");
    edit.resize(200, 24);
    edit.show();
    // Item delegates and data mappers read and write a widget through its user property.
    QCOMPARE(edit.metaObject()->userProperty().name(), "text");
    support::SignalLog log(&edit);

    // Aims a little past the word "Main". The exact cursor position depends on the font, so the
    // test accepts any place strictly inside the 9 characters and expects the signal to carry that
    // same place.
    const QPoint clickPos(edit.fontMetrics().horizontalAdvance("Main") + 6, 12);
    edit.setCursorPosition(0);
    QTest::mouseClick(&edit, Qt::LeftButton, {}, clickPos);
    const int iPlaced = edit.cursorPosition();
    QVERIFY(iPlaced > 0 && iPlaced < 9);
    QCOMPARE(log.take(), QString("SignalCursorPosition(%1)").arg(iPlaced));

    sendFocus(&edit, QEvent::FocusIn);
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(log.take(), "SignalFocusIn SignalEditingFinished(Main gate)");
}

void LineEditTest::refusesClipboardKeysInPasswordMode_data()
{
    QTest::addColumn<QLineEdit::EchoMode>("mode");
    QTest::addColumn<bool>("reject");
    QTest::addColumn<QString>("afterPaste");
    QTest::addColumn<QString>("afterCut");

    // Keys are refused only if the mode is Password and rejection is on. Otherwise pasting gives
    // "secret" + "pasted", and cutting the whole selection leaves an empty text.
    QTest::newRow("password") << QLineEdit::Password << true << "secret"
                              << "secret";
    QTest::newRow("password, allowed") << QLineEdit::Password << false << "secretpasted"
                                       << "";
    QTest::newRow("normal") << QLineEdit::Normal << true << "secretpasted"
                            << "";
    QTest::newRow("shown while editing") << QLineEdit::PasswordEchoOnEdit << true << "secretpasted"
                                         << "";
}

void LineEditTest::refusesClipboardKeysInPasswordMode()
{
    QFETCH(QLineEdit::EchoMode, mode);
    QFETCH(bool, reject);
    QFETCH(QString, afterPaste);
    QFETCH(QString, afterCut);

    vorel::LineEdit edit;
    QCOMPARE(edit.autoRejectClip(), true);
    edit.setEchoMode(mode);
    edit.setAutoRejectClip(reject);
    edit.setText("secret");
    // Filled for each row, because a successful cut in Normal mode replaces the clipboard content.
    QApplication::clipboard()->setText("pasted");

    QTest::keySequence(&edit, QKeySequence::Paste);
    QCOMPARE(edit.text(), afterPaste);
    edit.selectAll();
    QTest::keySequence(&edit, QKeySequence::Cut);
    QCOMPARE(edit.text(), afterCut);
}

void LineEditTest::passwordKeysReachNoShortcut()
{
    QWidget window;
    QAction paste(&window);
    paste.setShortcut(QKeySequence::Paste);
    window.addAction(&paste);
    QSignalSpy triggered(&paste, &QAction::triggered);
    auto *pEdit = new vorel::LineEdit(&window);
    pEdit->setEchoMode(QLineEdit::Password);
    window.show();
    QApplication::setActiveWindow(&window);
    pEdit->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QTest::keySequence(pEdit, QKeySequence::Paste);
    // A refused paste must still be consumed by the field; passed on, it would trigger the
    // window's action.
    QCOMPARE(triggered.count(), 0);
    pEdit->setEchoMode(QLineEdit::Normal);
    QTest::keySequence(pEdit, QKeySequence::Paste);
    QCOMPARE(triggered.count(), 0);
    // The control case: without a focused field the same keys do trigger the action, so the zeros
    // above are not due to a dead shortcut.
    pEdit->clearFocus();
    QTest::keySequence(&window, QKeySequence::Paste);
    QCOMPARE(triggered.count(), 1);
}

void LineEditTest::passwordFieldNeverTakesTheClipboard()
{
    vorel::PasswordLineEdit edit;
    // Turning rejection off must make no difference in this field.
    edit.setAutoRejectClip(false);
    QCOMPARE(edit.echoMode(), QLineEdit::Password);
    QCOMPARE(edit.contextMenuPolicy(), Qt::NoContextMenu);
    edit.setText("secret");
    QApplication::clipboard()->setText("pasted");

    QTest::keySequence(&edit, QKeySequence::Paste);
    edit.selectAll();
    QTest::keySequence(&edit, QKeySequence::Cut);
    QCOMPARE(edit.text(), "secret");
    // The refused cut leaves the selection in place, so typing replaces "secret" as a whole.
    QTest::keyClicks(&edit, "42");
    QCOMPARE(edit.text(), "42");
}

void LineEditTest::placeholderFieldSwapsItsToolTip()
{
    vorel::PlaceholdLineEdit edit;
    edit.setPlaceholderText("Camera name");
    edit.SetToolTips("Up to 32 characters");
    QCOMPARE(edit.placeholderText(), "Camera name");
    // An empty field without focus shows the placeholder as its tip; with focus, or once it holds
    // text, it shows the text given to SetToolTips().
    QCOMPARE(edit.toolTip(), "Camera name");

    support::SignalLog log(&edit, {"SignalFocusIn"});
    sendFocus(&edit, QEvent::FocusIn);
    QCOMPARE(edit.toolTip(), "Up to 32 characters");
    QCOMPARE(log.take(), "SignalFocusIn");
    sendFocus(&edit, QEvent::FocusOut);
    QCOMPARE(edit.toolTip(), "Camera name");

    sendFocus(&edit, QEvent::FocusIn);
    edit.setText("Lobby");
    sendFocus(&edit, QEvent::FocusOut);
    QCOMPARE(edit.toolTip(), "Up to 32 characters");

    // An empty tip is used as it is and does not fall back to the placeholder.
    edit.SetToolTips("");
    sendFocus(&edit, QEvent::FocusIn);
    QCOMPARE(edit.toolTip(), "");
}

void LineEditTest::refusesFileNameCharacters_data()
{
    QTest::addColumn<bool>("extended");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("log");

    // The log column shows that an accepted key emits one signal and a refused key none, not even
    // one for text that is put back.
    QTest::newRow("slash typed") << false << "ab/"
                                 << "ab"
                                 << "SignalTextChanged(a) SignalTextChanged(ab)";
    QTest::newRow("apostrophe allowed") << false << "a'"
                                        << "a'"
                                        << "SignalTextChanged(a) SignalTextChanged(a')";
    QTest::newRow("apostrophe refused") << true << "a'"
                                        << "a"
                                        << "SignalTextChanged(a)";
    QTest::newRow("bar refused by both") << true << "|b"
                                         << "b"
                                         << "SignalTextChanged(b)";
    // Adds one row for each of the nine characters the plain field refuses, typed into an empty
    // field.
    for (const QChar character : QString("/\\:*?\"<>|"))
        QTest::newRow(qPrintable(QString("refused ") + character)) << false << QString(character) << ""
                                                                   << "";
}

void LineEditTest::refusesFileNameCharacters()
{
    QFETCH(bool, extended);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(QString, log);

    // Holds either class through the base pointer, which deletes correctly because QObject has a
    // virtual destructor.
    std::unique_ptr<vorel::ValidateLineEdit> pEdit(extended ? new vorel::ValidateLineEditEx
                                                            : new vorel::ValidateLineEdit);
    support::SignalLog signalLog(pEdit.get(), {"SignalTextChanged"});
    QTest::keyClicks(pEdit.get(), typed);
    QCOMPARE(pEdit->text(), expected);
    QCOMPARE(signalLog.take(), log);
}

void LineEditTest::explainsARefusalAtTheField()
{
    QWidget window;
    window.setGeometry(50, 60, 300, 100);
    auto *pEdit = new vorel::ValidateLineEdit(&window);
    pEdit->move(10, 20);
    window.show();
    support::SignalLog log(pEdit, {"SignalTextChanged"});

    // A change is refused as a whole, including what the program sets.
    pEdit->setText("xy");
    QCOMPARE(log.take(), "SignalTextChanged(xy)");
    pEdit->selectAll();
    // Replacing the selected "xy" fails because of the slash, so the valid letters around it are
    // dropped too and the old text returns with the cursor at its end.
    pEdit->insert("ab/cd");
    QCOMPARE(pEdit->text(), "xy");
    QCOMPARE(pEdit->cursorPosition(), 2);
    pEdit->setText("a:b");
    QCOMPARE(pEdit->text(), "xy");
    QCOMPARE(log.take(), "");

    QVERIFY(vorel::ToolTip::IsVisible());
    QCOMPARE(vorel::ToolTip::Text(), kBuiltInMessage);
    // The tip appears 2 right and 16 down from the field's corner; with the field at 10, 20 that
    // is 12, 36 inside the window.
    QCOMPARE(vorel::ToolLabel::instance->pos(), pEdit->mapToGlobal(QPoint(2, 16)));

    auto *pExtended = new vorel::ValidateLineEditEx(&window);
    // The extended field also refuses the apostrophe and lists it first in its message.
    pExtended->setText("'");
    QCOMPARE(vorel::ToolTip::Text(), "Input cannot contain any of the following characters:\n ' / \\ : * ? \" < > |");
}

void LineEditTest::takesAnotherPatternAndMessage()
{
    vorel::ValidateLineEdit edit;
    // The pattern describes what is refused and replaces the built-in one, so the slash in
    // "Dock/2" now passes and only the digit is dropped.
    edit.SetRegExp(QRegExp("[0-9]"), "Digits are not allowed");
    QTest::keyClicks(&edit, "Dock/2");
    QCOMPARE(edit.text(), "Dock/");
    QCOMPARE(vorel::ToolTip::Text(), "Digits are not allowed");
}

void LineEditTest::spinBoxKeepsItsName()
{
    vorel::LineEditInterger spinBox;
    // Despite its name the class is a spin box, not a line edit. The class name check holds only
    // while it has its own Q_OBJECT macro; otherwise className() would give that of a base class.
    QVERIFY(qobject_cast<QSpinBox *>(&spinBox));
    QCOMPARE(spinBox.metaObject()->className(), "vorel::LineEditInterger");
}

HALVEX_TEST_MAIN(LineEditTest)
#include "LineEditTest.moc"
