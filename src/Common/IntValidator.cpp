#include <vorel/Common/IntValidator.h>

namespace vorel {

IntValidator::IntValidator(QObject *parent)
    : QIntValidator(parent)
{}

IntValidator::IntValidator(int iBottom, int iTop, QObject *parent)
    : QIntValidator(iBottom, iTop, parent)
{}

IntValidator::~IntValidator() = default;

QValidator::State IntValidator::validate(QString &strInput, int & /*iPos*/) const
{
    if (strInput.contains(QLatin1Char(' ')))
        return Invalid;
    if (strInput.isEmpty())
        return Intermediate;
    if (bottom() < 0 && strInput == QLatin1String("-"))
        return Intermediate;

    const bool bLeadingZero = strInput.startsWith(QLatin1Char('0'));
    if (bottom() == 0 && bLeadingZero && strInput.size() >= 2)
        return Invalid;
    if (bottom() > 0 && bLeadingZero)
        return Invalid;

    bool bNumber = false;
    const int iValue = strInput.toInt(&bNumber, 10);
    if (!bNumber || iValue < bottom() || iValue > top())
        return Invalid;
    return Acceptable;
}

} // namespace vorel
