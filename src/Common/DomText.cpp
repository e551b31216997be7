#include "Common/DomText.h"

#include <QDomDocument>
#include <QTextCodec>
#include <QTextStream>
#include <QXmlStreamReader>

namespace vorel::detail {
namespace {

const QLatin1String kReplacementReference("&#xfffd;");

QString characterReference(char32_t uCodePoint)
{
    return QLatin1String("&#x") + QString::number(uCodePoint, 16) + QLatin1Char(';');
}

/// When a character reference begins at iPos, its code point, with its length in *pLength; otherwise -1.
template <typename Text>
qint64 referenceAt(const Text &text, int iPos, int *pLength)
{
    if (iPos + 3 >= text.size() || text.at(iPos) != '&' || text.at(iPos + 1) != '#')
        return -1;
    const bool bHex = text.at(iPos + 2) == 'x';
    const int iDigits = iPos + (bHex ? 3 : 2);
    const int iEnd = text.indexOf(';', iDigits);
    // No code point needs more than eight digits; a longer run is no reference of ours.
    if (iEnd < 0 || iEnd == iDigits || iEnd - iDigits > 8)
        return -1;
    bool bOk = false;
    const qint64 iValue = text.mid(iDigits, iEnd - iDigits).toLongLong(&bOk, bHex ? 16 : 10);
    if (!bOk)
        return -1;
    *pLength = iEnd - iPos + 1;
    return iValue;
}

bool isSurrogate(qint64 iValue)
{
    return iValue >= 0xD800 && iValue <= 0xDFFF;
}

/// One half of a split character at iPos, raw or as a reference; 0 when there is none.
char16_t surrogateAt(const QString &strXml, int iPos, int *pLength)
{
    if (iPos >= strXml.size())
        return 0;
    if (strXml.at(iPos).isSurrogate()) {
        *pLength = 1;
        return strXml.at(iPos).unicode();
    }
    const qint64 iValue = referenceAt(strXml, iPos, pLength);
    return isSurrogate(iValue) ? char16_t(iValue) : 0;
}

QString joinSplitCharacters(const QString &strXml)
{
    QString strJoined;
    strJoined.reserve(strXml.size());
    for (int i = 0; i < strXml.size();) {
        int iHighLength = 0;
        const char16_t high = surrogateAt(strXml, i, &iHighLength);
        if (high == 0) {
            strJoined += strXml.at(i++);
            continue;
        }
        int iLowLength = 0;
        const char16_t low = QChar::isHighSurrogate(high) ? surrogateAt(strXml, i + iHighLength, &iLowLength) : 0;
        const bool bPair = QChar::isLowSurrogate(low);
        if (bPair && iHighLength == 1 && iLowLength == 1)
            strJoined += strXml.midRef(i, 2); // written whole, as the codec can take it
        else if (bPair)
            strJoined += characterReference(QChar::surrogateToUcs4(high, low));
        else
            strJoined += kReplacementReference;
        i += iHighLength + (bPair ? iLowLength : 0);
    }
    return strJoined;
}

/// Files written by earlier versions may hold a reference to half of a character beyond U+FFFF.
template <typename Text>
bool holdsHalfCharacter(const Text &text)
{
    int iLength = 0;
    for (int i = text.indexOf("&#"); i >= 0; i = text.indexOf("&#", i + 2)) {
        if (isSurrogate(referenceAt(text, i, &iLength)))
            return true;
    }
    return false;
}

QString savedText(const QDomDocument &document, int iIndent, QTextCodec **ppCodec)
{
    QString strXml;
    QTextStream stream(&strXml);
    // The writer gives the stream the codec that the declaration names, and escapes what that codec cannot take.
    document.save(stream, iIndent, QDomNode::EncodingFromDocument);
    stream.flush();
    if (ppCodec)
        *ppCodec = stream.codec();
    return joinSplitCharacters(strXml);
}

template <typename Source>
bool parseInto(const Source &source, QDomDocument *pDocument)
{
    QDomDocument parsed;
    QXmlStreamReader reader(source);
    // Names stay as written, prefixes and namespace declarations included, whether a prefix is declared or not.
    reader.setNamespaceProcessing(false);
    // Of Qt's parsers only the stream reader reads a reference beyond U+FFFF right; it refuses a reference to a
    // half, which the older parser takes.
    if (!parsed.setContent(&reader, false)) {
        parsed.clear();
        if (!holdsHalfCharacter(source) || !parsed.setContent(source, false))
            return false;
    }
    *pDocument = parsed;
    return true;
}

} // namespace

QString domText(const QDomDocument &document, int iIndent)
{
    return savedText(document, iIndent, nullptr);
}

QByteArray domFileBytes(const QDomDocument &document)
{
    QTextCodec *pCodec = nullptr;
    const QString strXml = savedText(document, 0, &pCodec).replace('\n', QLatin1String("\r\n"));
    return pCodec->fromUnicode(strXml);
}

bool parseDom(const QByteArray &bytes, QDomDocument *pDocument)
{
    return parseInto(bytes, pDocument);
}

bool parseDom(const QString &strText, QDomDocument *pDocument)
{
    return parseInto(strText, pDocument);
}

} // namespace vorel::detail
