#pragma once

#include <vorel/Export.h>

#include <QString>
#include <QStringList>

class QMimeData;

/// \file
/// Paths relative to the application directory, and the files of a drag.

namespace vorel {

/// The application directory followed by "/".
HALVEX_EXPORT QString GetTargetPath();
/// The same as GetTargetPath(): the library's resources lie beside the program.
HALVEX_EXPORT QString GetResources();
/// A relative path resolved against the application directory; an absolute path unchanged. The file need
/// not exist.
HALVEX_EXPORT QString GetTargetPathFile(const QString &strPath);
/// Returns the path as it is.
HALVEX_EXPORT QString ParsePathName(QString strPath);

/// The local file paths among the data's URLs, in their order; other URLs are left out. Null data gives none.
HALVEX_EXPORT QStringList GetDragFiles(const QMimeData *pMimeData);

} // namespace vorel
