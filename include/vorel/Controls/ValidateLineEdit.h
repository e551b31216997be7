#pragma once

#include <vorel/Controls/LineEdit.h>

#include <QRegExp>

namespace vorel {

/// A field that refuses the characters file names cannot hold: / \ : * ? " < > |.
///
/// A change whose text contains one, typed, pasted or set by the program, is undone as a whole (the field goes
/// back to its last accepted text, the cursor to its end) and the reason shows in the library tool tip below the
/// field's top-left corner. Listen to SignalTextChanged(), not textChanged(): the latter also reports the refused
/// text, and after it the restored one.
class HALVEX_EXPORT ValidateLineEdit : public LineEdit
{
    Q_OBJECT

public:
    explicit ValidateLineEdit(QWidget *parent = nullptr);
    ~ValidateLineEdit() override;

    /// Refuses what `pattern` finds instead, explaining a refusal with `strMessage` from now on.
    void SetRegExp(const QRegExp &pattern, const QString &strMessage);

Q_SIGNALS:
    /// A new text was accepted. Not emitted for a refused change or an unchanged text.
    void SignalTextChanged(QString strText);

public Q_SLOTS:
    /// Checks a change; connected to the field's own textChanged().
    void OnTextChanged(QString strText);

private:
    QString builtInMessage() const;

    QRegExp m_forbidden;
    QString m_strLastAccepted;
    QString m_strCustomMessage;
    bool m_bUseCustomMessage = false;
};

} // namespace vorel
