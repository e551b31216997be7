#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>

class QSize;

namespace vorel::detail {

/// A picture file held as its bytes: it is decoded only when a picture is asked for, and of a decoded picture
/// only the copy scaled to the size last asked for is kept.
///
/// Scaled copies are shared through QPixmapCache, keyed by path, modification time, file size and scaled size,
/// so that pages showing the same captures again decode nothing.
class LazyPicture
{
public:
    /// Reads the whole file now, so that the picture no longer depends on the file staying in place. A file
    /// read lately, and unchanged since, is not read again.
    explicit LazyPicture(const QString &strFile);

    /// Decodes the full picture each time; null when the bytes are no picture.
    QPixmap full() const;

    /// The picture scaled to `size`, aspect ratio ignored, pixel for pixel what a painter draws when it scales
    /// the full picture into a rectangle of that size with its fast transformation. Null for an empty size or
    /// bytes that are no picture.
    QPixmap scaled(const QSize &size);

private:
    QByteArray m_baBytes;
    QByteArray m_baFormat;
    QString m_strCacheKey;
    QPixmap m_pixScaled;
    bool m_bUndecodable = false;
};

} // namespace vorel::detail
