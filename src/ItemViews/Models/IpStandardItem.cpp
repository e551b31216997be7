#include <vorel/ItemViews/IpStandardItem.h>

#include <algorithm>
#include <array>
#include <climits>

namespace vorel {

namespace {

using Address = std::array<int, 4>;

bool isBlank(QChar c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The number at the start of text[iPos, iEnd), read as atoi reads it but saturating at the int range.
int leadingNumber(const QString &strText, int iPos, int iEnd)
{
    while (iPos < iEnd && isBlank(strText[iPos]))
        ++iPos;
    bool bNegative = false;
    if (iPos < iEnd && (strText[iPos] == '+' || strText[iPos] == '-'))
        bNegative = strText[iPos++] == '-';
    long long llValue = 0;
    for (; iPos < iEnd && strText[iPos] >= '0' && strText[iPos] <= '9'; ++iPos)
        llValue = std::min(llValue * 10 + (strText[iPos].unicode() - '0'), static_cast<long long>(INT_MAX) + 1);
    if (bNegative)
        return static_cast<int>(-llValue);
    return static_cast<int>(std::min(llValue, static_cast<long long>(INT_MAX)));
}

// The first four dot-separated parts; missing ones are 0.
Address parseAddress(const QString &strText)
{
    Address address{};
    int iBegin = 0;
    for (int iPart = 0; iPart < 4 && iBegin <= strText.size(); ++iPart) {
        int iEnd = strText.indexOf('.', iBegin);
        if (iEnd < 0)
            iEnd = strText.size();
        address[iPart] = leadingNumber(strText, iBegin, iEnd);
        iBegin = iEnd + 1;
    }
    return address;
}

bool isPlain(const Address &address)
{
    for (int iPart : address) {
        if (iPart < 0 || iPart > 999)
            return false;
    }
    return true;
}

// Every part with at least three digits, so that ordinary addresses compare as numbers would.
QString sortKey(const Address &address)
{
    return QString::asprintf("%03d%03d%03d%03d", address[0], address[1], address[2], address[3]);
}

} // namespace

IpStandardItem::IpStandardItem(const QString &strText)
    : QStandardItem(strText)
{}

IpStandardItem::IpStandardItem(const QIcon &icon, const QString &strText)
    : QStandardItem(icon, strText)
{}

IpStandardItem::IpStandardItem(int iRows, int iColumns)
    : QStandardItem(iRows, iColumns)
{}

IpStandardItem::IpStandardItem(const IpStandardItem &other)
    : QStandardItem(other)
{}

IpStandardItem &IpStandardItem::operator=(const IpStandardItem &other)
{
    QStandardItem::operator=(other);
    return *this;
}

bool IpStandardItem::operator<(const QStandardItem &other) const
{
    const Address mine = parseAddress(text());
    const Address theirs = parseAddress(other.text());
    // With parts of three digits at most the keys have one length, and their text order is the numeric one.
    if (isPlain(mine) && isPlain(theirs))
        return mine < theirs;
    return sortKey(mine) < sortKey(theirs);
}

} // namespace vorel
