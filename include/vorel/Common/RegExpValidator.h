#pragma once

#include <vorel/Export.h>

#include <QRegExpValidator>

class QTextCodec;

namespace vorel {

/// Limits a text to a number of bytes and checks it against a regular expression.
///
/// The length is counted in bytes of the text encoded with the validator's codec, the GUI text codec at
/// construction (see GuiTextCodec.h); -1 means no limit. The expression works in one of two ways:
/// - exactly ".*" (the default): the rules of QRegExpValidator apply;
/// - any other pattern names forbidden text: a match anywhere in the text refuses it.
///
/// A refused text loses the character before the cursor (a surrogate pair counts as one), the cursor moves back
/// by one and the result is Intermediate. A line edit validates again after each such change, so a paste that is
/// too long, or holds a forbidden character, is cut back before the cursor until it fits. With the cursor at 0 it
/// becomes -1 and the last character goes: a negative cursor counts from the end.
class HALVEX_EXPORT RegExpValidator : public QRegExpValidator
{
    Q_OBJECT

public:
    explicit RegExpValidator(int iMaxLength, QObject *parent = nullptr);
    explicit RegExpValidator(const QRegExp &regExp, QObject *parent = nullptr);
    RegExpValidator(int iMaxLength, const QRegExp &regExp, QObject *parent = nullptr);
    ~RegExpValidator() override;

    /// Counts with this codec from now on; null stands for the GUI text codec of the moment. Not owned.
    void SetTextCodec(QTextCodec *pCodec);

    State validate(QString &strInput, int &iPos) const override;

private:
    void InitValidator();

    int m_iMaxLength = -1;
    QTextCodec *m_pTextCodec = nullptr;
};

} // namespace vorel
