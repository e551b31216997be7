#include "Common/SafeFile.h"

#include <QSaveFile>

namespace vorel::detail {

bool replaceFileContents(const QString &strPath, const QByteArray &bytes)
{
    QSaveFile file(strPath);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // Unbuffered, so that a short write shows here: a failing flush inside commit() would not be reported.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

} // namespace vorel::detail
