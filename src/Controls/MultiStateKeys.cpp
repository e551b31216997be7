/*
 * Translates between state numbers and their texts, with error as the fallback in both directions.
 */
#include "Controls/MultiStateKeys.h"

#include <QMap>

namespace vorel::detail {
namespace {

constexpr int kError = 1;
constexpr int kTip = 2;
constexpr int kNormal = 3;

// Keys have to be upper case, since multiStateFromText() converts its text before the lookup; a
// lower-case key would never match.
const QMap<QString, int> &stateKeys()
{
    static const QMap<QString, int> keys = {
        {"NORMAL", kNormal}, {"3", kNormal}, {"ERROR", kError}, {"1", kError}, {"TIP", kTip}, {"2", kTip},
    };
    return keys;
}

} // namespace

QString multiStateText(int iState)
{
    switch (iState) {
    case kTip:
        return QStringLiteral("Tip");
    case kNormal:
        return QStringLiteral("Normal");
    default:
        return QStringLiteral("Error");
    }
}

int multiStateFromText(const QString &strText)
{
    return stateKeys().value(strText.toUpper(), kError);
}

} // namespace vorel::detail
