#include <vorel/Common/RegExpValidator.h>

#include "Common/ByteLimit.h"

#include <vorel/Common/GuiTextCodec.h>

#include <algorithm>

namespace vorel {
namespace {

const QString g_strAnything = QStringLiteral(".*");

// Beyond this many bytes too long, the cut before the cursor is searched and made at once. A line edit would
// otherwise validate once per removed character, each time one frame deeper.
constexpr int g_iLargeSurplus = 64;

void removeCharacterBeforeCursor(QString &strInput, int &iPos)
{
    if (strInput.isEmpty())
        return;
    iPos = std::min(iPos, int(strInput.size()));
    // At or before the start, the cursor counts from the end.
    const int iEnd = iPos > 0 ? iPos : std::max(1, int(strInput.size()) + iPos);
    const int iUnits = std::max(1, detail::charUnitsBefore(strInput, iEnd));
    iPos -= iUnits;
    strInput.remove(iEnd - iUnits, iUnits);
}

void cutToLimit(QString &strInput, int &iPos, int iMaxLength, int iSurplus, QTextCodec *pCodec)
{
    if (iSurplus <= g_iLargeSurplus || iPos <= 0) {
        removeCharacterBeforeCursor(strInput, iPos);
        return;
    }
    // Stops at the start, where the character by character cut would turn to the end of the text.
    iPos = std::min(iPos, int(strInput.size()));
    const detail::ByteCut cut = detail::planByteCut(strInput, iPos, iMaxLength, pCodec);
    iPos -= cut.iBeforeCursor;
    strInput.remove(iPos, cut.iBeforeCursor);
}

} // namespace

RegExpValidator::RegExpValidator(int iMaxLength, QObject *parent)
    : RegExpValidator(iMaxLength, QRegExp(g_strAnything), parent)
{}

RegExpValidator::RegExpValidator(const QRegExp &regExp, QObject *parent)
    : RegExpValidator(-1, regExp, parent)
{}

RegExpValidator::RegExpValidator(int iMaxLength, const QRegExp &regExp, QObject *parent)
    : QRegExpValidator(regExp, parent)
    , m_iMaxLength(iMaxLength)
{
    InitValidator();
}

RegExpValidator::~RegExpValidator() = default;

void RegExpValidator::SetTextCodec(QTextCodec *pCodec)
{
    m_pTextCodec = pCodec;
}

QValidator::State RegExpValidator::validate(QString &strInput, int &iPos) const
{
    const int iSurplus = detail::bytesOver(strInput, m_iMaxLength, m_pTextCodec);
    if (iSurplus > 0) {
        cutToLimit(strInput, iPos, m_iMaxLength, iSurplus, m_pTextCodec);
        return Intermediate;
    }
    if (regExp().pattern() == g_strAnything)
        return QRegExpValidator::validate(strInput, iPos);
    if (regExp().indexIn(strInput) >= 0) {
        removeCharacterBeforeCursor(strInput, iPos);
        return Intermediate;
    }
    return Acceptable;
}

void RegExpValidator::InitValidator()
{
    m_pTextCodec = GetGuiTextCodec();
}

} // namespace vorel
