#include "Common/DomText.h"

#include <QDomDocument>
#include <QTextCodec>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>

namespace vorel::detail {
namespace {

const QLatin1String kReplacementReference("&#xfffd;");
// No code point needs more than eight digits; a longer run is no reference of ours.
constexpr int kMaxReferenceDigits = 8;

QString characterReference(char32_t uCodePoint)
{
    return QLatin1String("&#x") + QString::number(uCodePoint, 16) + QLatin1Char(';');
}

/// When a character reference begins at iPos, its code point, with its length in *pLength; otherwise -1. It
/// looks no further than the longest reference, so that a scan over many a "&#" stays linear.
template <typename Text>
qint64 referenceAt(const Text &text, int iPos, int *pLength)
{
    if (iPos + 3 >= text.size() || text.at(iPos) != '&' || text.at(iPos + 1) != '#')
        return -1;
    const bool bHex = text.at(iPos + 2) == 'x';
    const int iDigits = iPos + (bHex ? 3 : 2);
    const int iLimit = std::min(int(text.size()), iDigits + kMaxReferenceDigits + 1);
    int iEnd = iDigits;
    while (iEnd < iLimit && text.at(iEnd) != ';')
        ++iEnd;
    if (iEnd == iLimit || iEnd == iDigits)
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

/// One half of a split character at iPos, raw or as a reference; 0 when there is none before iEnd.
char16_t surrogateAt(const QString &strXml, int iPos, int iEnd, int *pLength)
{
    if (iPos >= iEnd)
        return 0;
    if (strXml.at(iPos).isSurrogate()) {
        *pLength = 1;
        return strXml.at(iPos).unicode();
    }
    const qint64 iValue = referenceAt(strXml, iPos, pLength);
    return isSurrogate(iValue) ? char16_t(iValue) : 0;
}

/// Appends the text from iFrom to iTo, written by the writer's escaping, with each split character joined.
void appendJoined(QString &strJoined, const QString &strXml, int iFrom, int iTo)
{
    for (int i = iFrom; i < iTo;) {
        int iHighLength = 0;
        const char16_t high = surrogateAt(strXml, i, iTo, &iHighLength);
        if (high == 0) {
            strJoined += strXml.at(i++);
            continue;
        }
        int iLowLength = 0;
        const char16_t low = QChar::isHighSurrogate(high) ? surrogateAt(strXml, i + iHighLength, iTo, &iLowLength) : 0;
        const bool bPair = QChar::isLowSurrogate(low);
        if (bPair && iHighLength == 1 && iLowLength == 1)
            strJoined += strXml.midRef(i, 2); // written whole, as the codec can take it
        else if (bPair)
            strJoined += characterReference(QChar::surrogateToUcs4(high, low));
        else
            strJoined += kReplacementReference;
        i += iHighLength + (bPair ? iLowLength : 0);
    }
}

/// Markup in which the writer copies a node's data as it stands, and the text that ends it.
struct VerbatimSection
{
    QLatin1String open;
    QLatin1String close;
};

const VerbatimSection kVerbatimSections[] = {
    {QLatin1String("<!--"), QLatin1String("-->")},
    {QLatin1String("<![CDATA["), QLatin1String("]]>")},
    {QLatin1String("<?"), QLatin1String("?>")},
};

/// The end of the document type declaration that begins at iPos, its internal subset included.
int doctypeEnd(const QString &strXml, int iPos)
{
    int iDepth = 0;
    QChar quote;
    for (int i = iPos; i < strXml.size(); ++i) {
        const QChar ch = strXml.at(i);
        if (!quote.isNull()) {
            if (ch == quote)
                quote = QChar();
        } else if (ch == '"' || ch == '\'') {
            quote = ch;
        } else if (ch == '[') {
            ++iDepth;
        } else if (ch == ']') {
            --iDepth;
        } else if (ch == '>' && iDepth <= 0) {
            return i + 1;
        }
    }
    return int(strXml.size());
}

/// Where the verbatim markup that begins at iPos ends; -1 when a tag begins there, whose values were escaped.
int verbatimEnd(const QString &strXml, int iPos)
{
    for (const VerbatimSection &section : kVerbatimSections) {
        if (strXml.midRef(iPos, section.open.size()) != section.open)
            continue;
        const int iClose = strXml.indexOf(section.close, iPos + section.open.size());
        return iClose < 0 ? int(strXml.size()) : iClose + section.close.size();
    }
    return strXml.midRef(iPos, 2) == QLatin1String("<!") ? doctypeEnd(strXml, iPos) : -1;
}

/// Joins the split characters in text and attribute values, which the writer escaped. Comments, CDATA sections,
/// processing instructions and the document type hold their data as it was: a reference there is no character.
/// Since the writer escapes every "<" of a text or a value, each one outside verbatim markup begins markup.
QString joinSplitCharacters(const QString &strXml)
{
    QString strJoined;
    strJoined.reserve(strXml.size());
    int iFrom = 0;
    for (int iMarkup = strXml.indexOf('<'); iMarkup >= 0; iMarkup = strXml.indexOf('<', iMarkup + 1)) {
        const int iEnd = verbatimEnd(strXml, iMarkup);
        if (iEnd < 0)
            continue;
        appendJoined(strJoined, strXml, iFrom, iMarkup);
        strJoined += strXml.midRef(iMarkup, iEnd - iMarkup);
        iFrom = iEnd;
        iMarkup = iEnd - 1;
    }
    appendJoined(strJoined, strXml, iFrom, strXml.size());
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
