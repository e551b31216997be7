/*
 * Line edits that refuse a change which brings in forbidden text. Each change is searched for the
 * pattern: on a match the last accepted text is put back and a tool tip shows the message,
 * otherwise the new text is remembered and reported. ValidateLineEditEx only installs another
 * pattern with its message.
 */
#include <vorel/Controls/ValidateLineEdit.h>
#include <vorel/Controls/ValidateLineEditEx.h>

#include "Common/FileNameCharacters.h"

#include <vorel/Common/ToolTip.h>

namespace vorel {

ValidateLineEdit::ValidateLineEdit(QWidget *parent)
    : LineEdit(parent)
    , m_forbidden(detail::forbiddenNamePattern(false))
{
    connect(this, &QLineEdit::textChanged, this, &ValidateLineEdit::OnTextChanged);
}

ValidateLineEdit::~ValidateLineEdit() = default;

void ValidateLineEdit::SetRegExp(const QRegExp &pattern, const QString &strMessage)
{
    // The text already in the edit is not tested until it next changes.
    m_forbidden = pattern;
    m_strCustomMessage = strMessage;
    m_bUseCustomMessage = true;
}

void ValidateLineEdit::OnTextChanged(QString strText)
{
    // One match refuses the whole change: with "ab" accepted and "*" forbidden, pasting "c*d"
    // leaves "ab".
    if (m_forbidden.indexIn(strText) >= 0) {
        // Comes back here with the old text, which passes and changes nothing.
        setText(m_strLastAccepted);
        ToolTip::ShowText(mapToGlobal(QPoint(0, 0)), m_bUseCustomMessage ? m_strCustomMessage : builtInMessage(),
                          nullptr, QRect());
        return;
    }
    if (strText == m_strLastAccepted)
        return;
    m_strLastAccepted = strText;
    emit SignalTextChanged(strText);
}

// Built at each showing, so it follows a change of language; a message given to SetRegExp() stays
// as it was.
QString ValidateLineEdit::builtInMessage() const
{
    return detail::forbiddenNameMessage(tr("Input cannot contain any of the following characters:"), false);
}

ValidateLineEditEx::ValidateLineEditEx(QWidget *parent)
    : ValidateLineEdit(parent)
{
    SetRegExp(detail::forbiddenNamePattern(true),
              detail::forbiddenNameMessage(tr("Input cannot contain any of the following characters:"), true));
}

} // namespace vorel
