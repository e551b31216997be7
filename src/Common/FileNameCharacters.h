#pragma once

#include <QRegExp>
#include <QString>

namespace vorel::detail {

/// The characters that names (of files, layouts, templates) may not hold, in the order messages list them:
/// ' / \ : * ? " < > |. Some fields allow the apostrophe, the first of them.
QString forbiddenNameCharacters(bool bApostrophe);

/// Finds any one of those characters: an alternation of each escaped, case-sensitive.
QRegExp forbiddenNamePattern(bool bApostrophe);

/// The message of a refusal: the lead text, a line break and then each character after a space.
QString forbiddenNameMessage(const QString &strLead, bool bApostrophe);

} // namespace vorel::detail
