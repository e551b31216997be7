#pragma once

#include <vorel/Export.h>

#include <QString>
#include <QStringList>

namespace vorel {

/// Reads small text files whole.
class HALVEX_EXPORT File
{
public:
    File() = delete;

    /// The file's bytes up to the first NUL byte, read as Latin-1. A file that cannot be opened gives an empty
    /// text and a debug message.
    static QString ReadAll(const QString &strPath);
    /// The contents of the named files of one directory, one after the other in the order of the names.
    static QString ReadAll(const QStringList &fileNames, const QString &strDirectory);
};

} // namespace vorel
