#include "Common/XmlEscape.h"

namespace vorel::detail {
namespace {

QLatin1String entityFor(QChar ch)
{
    switch (ch.unicode()) {
    case '&':
        return QLatin1String("&amp;");
    case '<':
        return QLatin1String("&lt;");
    case '>':
        return QLatin1String("&gt;");
    case '"':
        return QLatin1String("&quot;");
    default:
        return QLatin1String();
    }
}

} // namespace

void appendXmlEscaped(QString &strXml, const QString &strText)
{
    // Runs without special characters are appended whole.
    int iRunStart = 0;
    for (int i = 0; i < strText.size(); ++i) {
        const QLatin1String entity = entityFor(strText.at(i));
        if (entity.isEmpty())
            continue;
        strXml.append(strText.constData() + iRunStart, i - iRunStart);
        strXml += entity;
        iRunStart = i + 1;
    }
    strXml.append(strText.constData() + iRunStart, strText.size() - iRunStart);
}

} // namespace vorel::detail
