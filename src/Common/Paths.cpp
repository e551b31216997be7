#include <vorel/Common/Paths.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace vorel {

QString GetTargetPath()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QString GetResources()
{
    return GetTargetPath();
}

QString GetTargetPathFile(const QString &strPath)
{
    return QFileInfo(strPath).isRelative() ? GetTargetPath() + strPath : strPath;
}

QString ParsePathName(QString strPath)
{
    return strPath;
}

QStringList GetDragFiles(const QMimeData *pMimeData)
{
    QStringList files;
    if (!pMimeData)
        return files;
    const auto urls = pMimeData->urls();
    for (const QUrl &url : urls) {
        const QString strFile = url.toLocalFile();
        if (!strFile.isEmpty())
            files << strFile;
    }
    return files;
}

} // namespace vorel
