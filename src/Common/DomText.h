#pragma once

#include <QByteArray>
#include <QString>

class QDomDocument;

namespace vorel::detail {

/// The document as text, in the form that QDomNode::save writes at the given indent with the encoding that the
/// document's own declaration names (UTF-8 without one), LF line ends.
///
/// Qt's writer splits a character beyond U+FFFF into a raw high and an escaped low half, which no parser
/// accepts; here such a character in a text or an attribute value is one reference (&#x1f600;), and a lone half
/// becomes U+FFFD. Comments, CDATA sections and processing instructions are written as they are.
QString domText(const QDomDocument &document, int iIndent);

/// The bytes of a file holding the document: domText at indent 0, encoded as the declaration says, with CR LF
/// line ends.
QByteArray domFileBytes(const QDomDocument &document);

/// Parses XML without namespace processing into pDocument: names keep their prefixes, namespace declarations
/// stay attributes, and a prefix needs no declaration. On any error returns false and leaves it alone.
bool parseDom(const QByteArray &bytes, QDomDocument *pDocument);
bool parseDom(const QString &strText, QDomDocument *pDocument);

} // namespace vorel::detail
