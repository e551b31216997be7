#include <vorel/Common/InputValidation.h>

#include "Common/FileNameCharacters.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>

namespace vorel {
namespace {

constexpr uint kMaxIpv4Part = 255;
constexpr uint kMaxIpv6Group = 0xFFFF;
constexpr int kMaxIpv6Groups = 8;

using Ipv4Parts = std::array<uint, 4>;

// The one reading of dotted IPv4 that every check shares.
std::optional<Ipv4Parts> splitIpv4(const QString &strText)
{
    const QStringList parts = strText.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    Ipv4Parts numbers{};
    for (int i = 0; i < 4; ++i) {
        bool bOk = false;
        numbers[i] = parts[i].toUInt(&bOk, 10);
        if (!bOk || numbers[i] > kMaxIpv4Part)
            return std::nullopt;
    }
    return numbers;
}

bool holdsForbiddenCharacter(const QString &strText, bool bApostrophe)
{
    const QString strForbidden = detail::forbiddenNameCharacters(bApostrophe);
    return std::any_of(strText.cbegin(), strText.cend(), [&](QChar ch) { return strForbidden.contains(ch); });
}

bool isHostPart(uint uPart)
{
    return uPart != 0 && uPart != kMaxIpv4Part;
}

bool isIpv6Group(const QString &strPart)
{
    bool bOk = false;
    return strPart.toUInt(&bOk, 16) <= kMaxIpv6Group && bOk;
}

int countDoubleColons(const QString &strText)
{
    int iCount = 0;
    for (int i = strText.indexOf(QLatin1String("::")); i >= 0; i = strText.indexOf(QLatin1String("::"), i + 1))
        ++iCount;
    return iCount;
}

// Checks the parts from the last to the first and counts the groups that they write.
bool checkIpv6Parts(const QStringList &parts, int &iGroups)
{
    const int iLast = parts.size() - 1;
    for (int i = iLast; i >= 0; --i) {
        const QString &strPart = parts[i];
        if (strPart.isEmpty()) {
            if ((i == iLast && !parts[i - 1].isEmpty()) || (i == 0 && !parts[1].isEmpty()))
                return false;
        } else if (isIpv6Group(strPart)) {
            ++iGroups;
        } else if (i == iLast && ParseIp4(strPart)) {
            iGroups += 2;
        } else {
            return false;
        }
    }
    return true;
}

QSet<QString> makeNetMasks()
{
    const int widths[] = {254, 252, 248, 240, 224, 192, 128, 0};
    QSet<QString> masks;
    for (int iOctet = 0; iOctet < 4; ++iOctet) {
        for (const int iWidth : widths) {
            if (iOctet == 3 && iWidth == 254)
                continue;
            QStringList parts;
            for (int i = 0; i < 4; ++i)
                parts << QString::number(i < iOctet ? 255 : i == iOctet ? iWidth : 0);
            masks.insert(parts.join(QLatin1Char('.')));
        }
    }
    return masks;
}

} // namespace

bool ParseIp4(const QString &strText)
{
    return splitIpv4(strText).has_value();
}

bool ParseIp4Detach0(const QString &strText)
{
    const auto parts = splitIpv4(strText);
    return parts && isHostPart((*parts)[3]);
}

bool IsIPv4Gateway(const QString &strText)
{
    return strText == QLatin1String("0.0.0.0") || ParseIp4Detach0(strText);
}

bool IsAvailableIpv4(const QString &strText)
{
    const auto parts = splitIpv4(strText);
    return parts && (*parts)[0] >= 1 && (*parts)[0] <= 223;
}

bool ParseIpv6(const QString &strText)
{
    const int iZone = strText.lastIndexOf(QLatin1Char('%'));
    const QString strAddress = iZone >= 0 ? strText.left(iZone) : strText;

    const QStringList parts = strAddress.split(QLatin1Char(':'));
    if (parts.size() < 3 || parts.size() > kMaxIpv6Groups)
        return false;
    const int iDoubleColons = countDoubleColons(strAddress);
    if (iDoubleColons > 1)
        return false;
    if (iDoubleColons == 0 && parts.size() < (strAddress.contains(QLatin1Char('.')) ? 7 : 8))
        return false;

    int iGroups = 0;
    // A "::" stands for at least one group of zeros.
    return checkIpv6Parts(parts, iGroups) && iGroups + iDoubleColons <= kMaxIpv6Groups;
}

QString IPToFullString(const QString &strText)
{
    const auto parts = splitIpv4(strText);
    if (!parts)
        return QString();
    QStringList padded;
    for (const uint uPart : *parts)
        padded << QStringLiteral("%1").arg(uPart, 3, 10, QLatin1Char('0'));
    return padded.join(QLatin1Char('.'));
}

QString FullStringToIP(const QString &strText)
{
    QStringList parts = strText.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return strText;
    for (QString &strPart : parts) {
        int iZeros = 0;
        while (iZeros < strPart.size() && strPart[iZeros] == QLatin1Char('0'))
            ++iZeros;
        strPart = iZeros == strPart.size() && iZeros > 0 ? QStringLiteral("0") : strPart.mid(iZeros);
    }
    return parts.join(QLatin1Char('.'));
}

bool IsNetMask(const QString &strText)
{
    static const QSet<QString> masks = makeNetMasks();
    return masks.contains(strText);
}

bool ParseIpv4Multicast(const QString &strText)
{
    static const QRegularExpression expression(QStringLiteral("(\\d+)(\\.)(\\d+)(\\.)(\\d+)(\\.)(\\d+)"));
    const QRegularExpressionMatch match = expression.match(strText);
    if (!match.hasMatch() || match.capturedStart() != 0)
        return false;
    int numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool bOk = false;
        numbers[i] = match.captured(2 * i + 1).toInt(&bOk);
        // A digit run too long for an int fails to convert; it is no address part either.
        if (!bOk || numbers[i] > int(kMaxIpv4Part))
            return false;
    }
    return numbers[0] >= 224 && numbers[0] <= 239;
}

bool IsMulticast(const QString &strText)
{
    return ParseIpv6Multicast(strText) || ParseIpv4Multicast(strText);
}

bool ParseIpv6Multicast(const QString &strText)
{
    return ParseIpv6(strText);
}

bool ParseMacAddress(const QString &strText)
{
    static const QRegularExpression expression(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-Fa-f]{2}(:[0-9A-Fa-f]{2}){5}")));
    return expression.match(strText).hasMatch();
}

bool IsInputValid(const QString &strText)
{
    return !holdsForbiddenCharacter(strText, true);
}

bool IsInputValidV2(const QString &strText)
{
    return !holdsForbiddenCharacter(strText, false);
}

QString ParseUrl(const QString &strText)
{
    return QStringLiteral("&quot;%1&quot;").arg(strText).replace(QLatin1String("&quot;"), QLatin1String("\""));
}

bool ParseMonthValid(int iMonth, int iDay)
{
    switch (iMonth) {
    case 2:
        return iDay != 30 && iDay != 31;
    case 4:
    case 6:
    case 9:
    case 11:
        return iDay != 31;
    default:
        return true;
    }
}

} // namespace vorel
