#pragma once

#include <vorel/Export.h>

#include <QString>

namespace vorel {

/// Creates directories.
class HALVEX_EXPORT Dir
{
public:
    Dir() = delete;

    /// Creates one directory level (a relative path counts from the current directory) and then gives everyone
    /// every right on it: on Linux its mode becomes 0777, whatever the umask says, so that other accounts of the
    /// machine can share it.
    ///
    /// Returns false when the directory exists already or cannot be made, and when its rights cannot be set.
    static bool MkDir(const QString &strPath);
    /// Creates the directory and every missing parent, with the usual rights. True when it exists afterwards.
    static bool MkPath(const QString &strPath);
};

} // namespace vorel
