/*
 * A text edit that cuts its content back to a limit after a change. OnTextChanged() has
 * planByteCut() work out, from the text, the cursor and the codec, how much to remove before the
 * cursor and at the end; cutText() removes it, and SignalTextChanged() then reports what is left.
 */
#include <vorel/Controls/TextEdit.h>

#include "Common/ByteLimit.h"
#include "Controls/InstallScrollBars.h"

#include <vorel/Common/GuiTextCodec.h>

#include <QTextCursor>

namespace vorel {

TextEdit::TextEdit(QWidget *parent)
    : QTextEdit(parent)
{
    Init();
}

TextEdit::TextEdit(const QString &text, QWidget *parent)
    : QTextEdit(text, parent)
{
    Init();
}

TextEdit::~TextEdit() = default;

void TextEdit::Init()
{
    setTabChangesFocus(true);
    detail::installScrollBars(this);
    m_pTextCodec = GetGuiTextCodec();
    connect(this, &TextEdit::textChanged, this, &TextEdit::OnTextChanged, Qt::UniqueConnection);
}

void TextEdit::SetMaxTextLength(int iLength)
{
    // Only stored: a text that is already too long is cut at its next change.
    m_iMaxTextLength = iLength;
}

void TextEdit::OnTextChanged()
{
    const QString strText = toPlainText();
    const int iPos = textCursor().position();
    const detail::ByteCut cut = detail::planByteCut(strText, iPos, m_iMaxTextLength, m_pTextCodec);
    if (cut.isEmpty()) {
        emit SignalTextChanged(strText);
        return;
    }

    // The cut changes the document again; other receivers of textChanged() hear of it, this slot must not.
    disconnect(this, &TextEdit::textChanged, this, &TextEdit::OnTextChanged);
    cutText(iPos, cut.iBeforeCursor, cut.iAtEnd);
    connect(this, &TextEdit::textChanged, this, &TextEdit::OnTextChanged, Qt::UniqueConnection);
    // Read again, since strText still holds the text from before the cut.
    emit SignalTextChanged(toPlainText());
}

void TextEdit::cutText(int iPos, int iBeforeCursor, int iAtEnd)
{
    QTextCursor cut(document());
    // Joined to the edit that made the text too long, so that one undo takes back both.
    cut.joinPreviousEditBlock();
    // The end goes first, so that iPos stays valid. With 12 characters, the cursor at 5, 2 to cut
    // before it and 3 at the end, 9 to 12 goes, then 3 to 5, and the cursor ends at 3.
    if (iAtEnd > 0) {
        cut.movePosition(QTextCursor::End);
        cut.setPosition(cut.position() - iAtEnd, QTextCursor::KeepAnchor);
        cut.removeSelectedText();
    }
    if (iBeforeCursor > 0) {
        cut.setPosition(iPos - iBeforeCursor);
        cut.setPosition(iPos, QTextCursor::KeepAnchor);
        cut.removeSelectedText();
    }
    cut.endEditBlock();

    QTextCursor cursor = textCursor();
    if (cursor.hasSelection() || cursor.position() != iPos - iBeforeCursor) {
        cursor.setPosition(iPos - iBeforeCursor);
        setTextCursor(cursor);
    }
}

} // namespace vorel
