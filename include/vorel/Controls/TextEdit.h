#pragma once

#include <vorel/Export.h>

#include <QTextEdit>

class QTextCodec;

namespace vorel {

/// A text edit that can limit its plain text to a number of bytes, and that reports every change with the plain
/// text.
///
/// Bytes are counted in the GUI text codec as it was when Init() ran (see vorel::GetGuiTextCodec()). A change
/// that makes the text too long is cut back at once, by whole characters (a surrogate pair is one): first just
/// before the cursor, so a typed character is removed again and a paste loses its end; then, when nothing is left
/// before the cursor, from the end of the text, as when the program sets a text that is too long. The cut joins
/// the edit that caused it, so a single undo goes back to the text before that edit. A text that fits is left
/// alone: typed markup stays literal text, and the undo history is kept.
///
/// Tab moves the focus on, and the scroll bars are vorel::VerScrollBar and vorel::HorScrollBar.
class HALVEX_EXPORT TextEdit : public QTextEdit
{
    Q_OBJECT

public:
    /// Empty and without a limit.
    explicit TextEdit(QWidget *parent = nullptr);
    /// Shows the text, which may hold rich text, without a limit.
    explicit TextEdit(const QString &text, QWidget *parent = nullptr);
    ~TextEdit() override;

    /// Sets the edit up; the constructors call it. Installs new scroll bars and takes the GUI text codec afresh.
    void Init();

    /// In bytes of the codec; a negative length switches the limit off. The text is checked at its next change,
    /// not at once.
    void SetMaxTextLength(int iLength);

Q_SIGNALS:
    /// The plain text after each change of the document, once any cut is done. The cut itself emits nothing more.
    void SignalTextChanged(QString strText);

private Q_SLOTS:
    void OnTextChanged();

private:
    /// Removes iBeforeCursor characters before iPos and iAtEnd at the end, as a part of the latest edit.
    void cutText(int iPos, int iBeforeCursor, int iAtEnd);

    int m_iMaxTextLength = -1;
    QTextCodec *m_pTextCodec = nullptr;
};

} // namespace vorel
