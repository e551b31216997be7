#include "Common/SafeFile.h"

#include <QSaveFile>

namespace vorel::detail {

bool replaceFileContents(const QString &strPath, const QByteArray &bytes)
{
    QSaveFile file(strPath);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write is an error too: QSaveFile then refuses to commit and removes its temporary file.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

} // namespace vorel::detail
