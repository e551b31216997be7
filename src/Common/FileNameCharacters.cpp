#include "Common/FileNameCharacters.h"

#include <QStringList>

namespace vorel::detail {
namespace {

const QString kApostrophe = QStringLiteral("'");
const QString kOthers = QStringLiteral("/\\:*?\"<>|");

} // namespace

QString forbiddenNameCharacters(bool bApostrophe)
{
    return bApostrophe ? kApostrophe + kOthers : kOthers;
}

QRegExp forbiddenNamePattern(bool bApostrophe)
{
    QStringList alternatives;
    const auto forbidden = forbiddenNameCharacters(bApostrophe);
    for (const QChar character : forbidden)
        alternatives << QRegExp::escape(character);
    return QRegExp("(" + alternatives.join('|') + ")", Qt::CaseSensitive, QRegExp::RegExp);
}

QString forbiddenNameMessage(const QString &strLead, bool bApostrophe)
{
    QString strMessage = strLead + '\n';
    const auto forbidden = forbiddenNameCharacters(bApostrophe);
    for (const QChar character : forbidden)
        strMessage += QLatin1Char(' ') + character;
    return strMessage;
}

} // namespace vorel::detail
