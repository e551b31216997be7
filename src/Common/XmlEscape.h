#pragma once

#include <QString>

namespace vorel::detail {

/// Appends text to XML being built, with the ampersand, both angle brackets and the double quote written as
/// entity references, so that the result is safe both as element text and inside a double-quoted attribute.
void appendXmlEscaped(QString &strXml, const QString &strText);

} // namespace vorel::detail
