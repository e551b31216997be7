#pragma once

#include <vorel/Export.h>

#include <QIntValidator>

namespace vorel {

/// Accepts plain decimal integers within a range.
///
/// Unlike QIntValidator it knows no partial numbers: apart from the empty text and, for a negative bottom, a lone
/// minus sign, a text is either Acceptable or Invalid. So with the range 10 to 99 a single digit is refused. Spaces
/// are refused anywhere, and leading zeros where the bottom is not negative. The cursor is never moved.
class HALVEX_EXPORT IntValidator : public QIntValidator
{
    Q_OBJECT

public:
    explicit IntValidator(QObject *parent = nullptr);
    IntValidator(int iBottom, int iTop, QObject *parent = nullptr);
    ~IntValidator() override;

    State validate(QString &strInput, int &iPos) const override;
};

} // namespace vorel
