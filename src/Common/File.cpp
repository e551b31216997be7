#include <vorel/Common/File.h>

#include <QDebug>
#include <QFile>

namespace vorel {

QString File::ReadAll(const QString &strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << QStringLiteral("Unable to open %1: %2").arg(strPath, file.errorString());
        return QString();
    }
    const QByteArray bytes = file.readAll();
    const int iNul = bytes.indexOf('\0');
    return QString::fromLatin1(bytes.constData(), iNul >= 0 ? iNul : bytes.size());
}

QString File::ReadAll(const QStringList &fileNames, const QString &strDirectory)
{
    QString strPrefix = strDirectory;
    if (!strPrefix.endsWith(QLatin1Char('/')))
        strPrefix += QLatin1Char('/');
    QString strContents;
    for (const QString &strName : fileNames)
        strContents += ReadAll(strPrefix + strName);
    return strContents;
}

} // namespace vorel
