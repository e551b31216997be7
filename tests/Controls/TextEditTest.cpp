/*
 * Checks a text edit that limits its content by encoded length, counted in bytes of a process-wide
 * text codec. Most tests set a limit, place the cursor, then type, paste or set text, and compare
 * the remaining text, the cursor and the signal. The excess is taken from just before the cursor
 * first and then from the end of the text, so the cursor position decides what is lost. The order
 * of calls matters, because setting a limit does not cut the text already there.
 */
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Common/GuiTextCodec.h>
#include <vorel/Controls/TextEdit.h>

#include <QClipboard>
#include <QTextCodec>

namespace {

// Goes through the clipboard and Ctrl+V, so the edit handles it as it would a user's paste; the
// previous clipboard content is lost.
void paste(QWidget *pEdit, const QString &strText)
{
    QApplication::clipboard()->setText(strText);
    QTest::keyClick(pEdit, Qt::Key_V, Qt::ControlModifier);
}

/// Types each character as a key press, whatever its script; QTest::keyClicks knows Latin-1 only.
void type(QWidget *pEdit, const QString &strText)
{
    for (const QChar c : strText) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(pEdit, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(pEdit, &release);
    }
}

// textCursor() returns a copy, so the moved cursor has to be set back to take effect.
void moveCursor(QTextEdit &edit, int iPos)
{
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(iPos);
    edit.setTextCursor(cursor);
}

} // namespace

class TextEditTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void cutsBackToTheLimit_data();
    void cutsBackToTheLimit();
    void fittingTextIsLeftAlone_data();
    void fittingTextIsLeftAlone();
    void keepsTheFormattingOfWhatFits();
    void undoGoesBackPastACut();
    void newLimitAppliesAtTheNextChange();
};

// The codec is shared by the whole process and a row may have switched it to GB2312. Qt Test calls
// this after each test function and each data row, so the next one starts from UTF-8.
void TextEditTest::cleanup()
{
    vorel::InitGuiTextCodec(QTextCodec::codecForName("UTF-8"));
}

void TextEditTest::cutsBackToTheLimit_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("cursor");

    const QString smile = QString::fromUcs4(U"\U0001F600");
    // GB2312 takes two bytes for each of these characters: five make 10 and just fit, while the
    // sixth in the next row would make 12.
    QTest::newRow("fifth CJK character fits") << QByteArray("GB2312") << 10 << "监控摄像" << 4 << "type"
                                              << "头"
                                              << "监控摄像头" << 5;
    QTest::newRow("sixth CJK character is removed") << QByteArray("GB2312") << 10 << "监控摄像头" << 5 << "type"
                                                    << "机"
                                                    << "监控摄像头" << 5;
    // The X lands at position 4 and makes 11 bytes, so the character before the cursor, the X
    // itself, goes again and the cursor returns to 4.
    QTest::newRow("typed into a full text") << QByteArray("UTF-8") << 10 << "Main gate1" << 4 << "type"
                                            << "X"
                                            << "Main gate1" << 4;
    // The paste gives "a0123456789b", 12 bytes with the cursor at 11. The two before the cursor,
    // "89", are removed, which leaves the cursor at 9 and the old "b" in place.
    QTest::newRow("paste loses its end") << QByteArray("UTF-8") << 10 << "ab" << 1 << "paste"
                                         << "0123456789"
                                         << "a01234567b" << 9;
    QTest::newRow("paste at the start") << QByteArray("UTF-8") << 8 << "gate" << 0 << "paste"
                                        << "North "
                                        << "Nortgate" << 4;
    // "XYabcdef" is five bytes over. Removing "XY" brings the cursor to 0 with three still to go,
    // and those come off the end.
    QTest::newRow("nothing left before the cursor") << QByteArray("UTF-8") << 3 << "abcdef" << 0 << "paste"
                                                    << "XY"
                                                    << "abc" << 0;
    // Setting the text leaves the cursor at 0, so there is nothing before it to remove and the cut
    // falls on the end.
    QTest::newRow("set text is cut from the end") << QByteArray("UTF-8") << 5 << "" << 0 << "set"
                                                  << "Loading dock"
                                                  << "Loadi" << 0;
    // Two characters use 4 of the 5 bytes; half a character is never kept to fill the last one.
    QTest::newRow("CJK set text is cut from the end") << QByteArray("GB2312") << 5 << "" << 0 << "set"
                                                      << "装卸码头"
                                                      << "装卸" << 0;
    // The emoji is two UTF-16 units but 4 bytes in UTF-8, so the text has 6 bytes against a limit
    // of 4. Both units must go together, leaving 2 bytes rather than a lone surrogate.
    QTest::newRow("pair before the cursor is one character")
        << QByteArray("UTF-8") << 4 << "ab" << 2 << "paste" << smile << "ab" << 2;
    QTest::newRow("pair at the end is one character") << QByteArray("UTF-8") << 5 << "" << 0 << "set"
                                                      << "ab" + smile << "ab" << 0;
}

void TextEditTest::cutsBackToTheLimit()
{
    QFETCH(QByteArray, codec);
    QFETCH(int, limit);
    QFETCH(QString, start);
    QFETCH(int, pos);
    QFETCH(QString, action);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(int, cursor);

    vorel::InitGuiTextCodec(QTextCodec::codecForName(codec));
    vorel::TextEdit edit;
    edit.setPlainText(start);
    // Set after the start text, which may therefore be longer than the limit, as "abcdef" is with
    // a limit of 3.
    edit.SetMaxTextLength(limit);
    moveCursor(edit, pos);
    support::SignalLog log(&edit);

    if (action == "type")
        type(&edit, input);
    else if (action == "paste")
        paste(&edit, input);
    else
        edit.setPlainText(input);

    QCOMPARE(edit.toPlainText(), expected);
    QCOMPARE(edit.textCursor().position(), cursor);
    QVERIFY(!edit.textCursor().hasSelection());
    // One signal in all, carrying the text after the cut; the overlong text in between is never
    // announced.
    QCOMPARE(log.take(), "SignalTextChanged(" + expected + ")");
}

void TextEditTest::fittingTextIsLeftAlone_data()
{
    QTest::addColumn<int>("limit");

    QTest::newRow("no limit") << -1;
    QTest::newRow("within the limit") << 40;
}

void TextEditTest::fittingTextIsLeftAlone()
{
    QFETCH(int, limit);

    vorel::TextEdit edit;
    edit.SetMaxTextLength(limit);
    support::SignalLog log(&edit);

    // Markup typed by the operator is text, not formatting.
    QTest::keyClicks(&edit, "<b>x</b> y");
    QCOMPARE(edit.toPlainText(), "<b>x</b> y");
    // Every key press signals in turn, so only the last entry is compared.
    QVERIFY(log.take().endsWith("SignalTextChanged(<b>x</b> y)"));
    QTest::keyClicks(&edit, "!");
    QCOMPARE(log.take(), "SignalTextChanged(<b>x</b> y!)");

    QVERIFY(edit.document()->isUndoAvailable());
    edit.undo();
    // The full text has 11 characters. How many key presses one undo step joins is left open, so
    // any shorter text will do.
    QVERIFY(edit.toPlainText().size() < 11);
}

void TextEditTest::keepsTheFormattingOfWhatFits()
{
    vorel::TextEdit edit;
    edit.setHtml("<b>Main gate</b>");
    edit.SetMaxTextLength(10);
    moveCursor(edit, 9);

    // The "s" is the tenth character and fits; the "X" is the one cut.
    QTest::keyClicks(&edit, "sX");
    QCOMPARE(edit.toPlainText(), "Main gates");
    QTextCursor cursor(edit.document());
    // charFormat() describes the character before the cursor, here the "a" of "Main". It would no
    // longer be bold if the cut had set the whole text anew as plain text.
    cursor.setPosition(2);
    QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
}

void TextEditTest::undoGoesBackPastACut()
{
    vorel::TextEdit edit;
    edit.SetMaxTextLength(10);
    QTest::keyClicks(&edit, "abc");

    // "abc" and 13 more make 16, so the last six pasted characters go. One undo must take back the
    // paste and its cut together, without stopping at the overlong text.
    paste(&edit, "0123456789xyz");
    QCOMPARE(edit.toPlainText(), "abc0123456");

    edit.undo();
    QCOMPARE(edit.toPlainText(), "abc");
    edit.redo();
    QCOMPARE(edit.toPlainText(), "abc0123456");
}

void TextEditTest::newLimitAppliesAtTheNextChange()
{
    vorel::TextEdit edit;
    edit.setPlainText("Main gate");
    edit.SetMaxTextLength(4);
    QCOMPARE(edit.toPlainText(), "Main gate");

    // With the cursor at the end, the new character makes 10, and the six before the cursor are
    // removed down to "Main".
    moveCursor(edit, 9);
    QTest::keyClicks(&edit, "!");
    QCOMPARE(edit.toPlainText(), "Main");

    // A limit of -1 means none. The cut left the cursor at the end, so the next keys append.
    edit.SetMaxTextLength(-1);
    QTest::keyClicks(&edit, " gate");
    QCOMPARE(edit.toPlainText(), "Main gate");
}

HALVEX_TEST_MAIN(TextEditTest)
#include "TextEditTest.moc"
