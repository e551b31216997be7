#include "Pictures/LazyPicture.h"

#include <QCache>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPixmapCache>

namespace vorel::detail {

namespace {

// Pages show the same captures again and again. Their bytes are read once and shared by the tiles, while the
// files stay among the last few megabytes read.
constexpr int kRecentBytesKiB = 32 * 1024;

QCache<QString, QByteArray> &recentFiles()
{
    static QCache<QString, QByteArray> files(kRecentBytesKiB);
    return files;
}

QString cacheKey(const QString &strKey, const QSize &size)
{
    return QStringLiteral("%1|%2x%3").arg(strKey).arg(size.width()).arg(size.height());
}

} // namespace

LazyPicture::LazyPicture(const QString &strFile)
{
    const QFileInfo info(strFile);
    // The suffix is only the first guess: a file named for another format is still read by its content.
    m_baFormat = info.suffix().toLower().toLatin1();
    m_strCacheKey = QStringLiteral("vorel-picture|%1|%2|%3")
                        .arg(info.absoluteFilePath())
                        .arg(info.lastModified().toMSecsSinceEpoch())
                        .arg(info.size());
    if (const QByteArray *pRecent = recentFiles().object(m_strCacheKey)) {
        m_baBytes = *pRecent;
        return;
    }
    QFile file(strFile);
    if (file.open(QIODevice::ReadOnly))
        m_baBytes = file.readAll();
    if (m_baBytes.size() == info.size())
        recentFiles().insert(m_strCacheKey, new QByteArray(m_baBytes), int(m_baBytes.size() / 1024) + 1);
}

QPixmap LazyPicture::full() const
{
    QPixmap pixmap;
    if (!m_baBytes.isEmpty() && !pixmap.loadFromData(m_baBytes, m_baFormat.constData()))
        pixmap.loadFromData(m_baBytes);
    return pixmap;
}

QPixmap LazyPicture::scaled(const QSize &size)
{
    if (size.isEmpty() || m_bUndecodable)
        return {};
    if (!m_pixScaled.isNull() && m_pixScaled.size() == size)
        return m_pixScaled;
    const QString strKey = cacheKey(m_strCacheKey, size);
    if (QPixmapCache::find(strKey, &m_pixScaled))
        return m_pixScaled;
    const QPixmap pixFull = full();
    if (pixFull.isNull()) {
        m_bUndecodable = true;
        m_pixScaled = QPixmap();
        return {};
    }
    m_pixScaled = pixFull.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPixmapCache::insert(strKey, m_pixScaled);
    return m_pixScaled;
}

} // namespace vorel::detail
