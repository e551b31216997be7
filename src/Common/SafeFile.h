#pragma once

#include <QByteArray>
#include <QString>

namespace vorel::detail {

/// Replaces the whole contents of a file in one step: the bytes go to a temporary file beside it, which then
/// takes the file's place. Where the folder allows no temporary file, the file is written in place.
///
/// Returns false on any error (a full disk, a file-size limit, no rights); the old file is then left as it was,
/// byte for byte, except when the fallback of writing in place had begun.
bool replaceFileContents(const QString &strPath, const QByteArray &bytes);

} // namespace vorel::detail
