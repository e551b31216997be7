#include <vorel/Common/Pixmaps.h>

#include <QImage>
#include <QPixmapCache>

namespace vorel {
namespace {

enum Corner { TopLeft = 0x1, TopRight = 0x2, BottomLeft = 0x4, BottomRight = 0x8 };

// Two bands cover the body: one narrowed on the sides that have a rounded corner, one shortened at such ends.
// Each rounded corner then gets the quarter of a circle of radius r that fits it.
QRegion roundedRegion(const QRect &rect, int r, int corners)
{
    const auto has = [corners](int iMask) { return (corners & iMask) != 0; };
    QRegion region;
    region += rect.adjusted(has(TopLeft | BottomLeft) ? r : 0, 0, has(TopRight | BottomRight) ? -r : 0, 0);
    region += rect.adjusted(0, has(TopLeft | TopRight) ? r : 0, 0, has(BottomLeft | BottomRight) ? -r : 0);

    QRect corner(rect.topLeft(), QSize(2 * r, 2 * r));
    if (has(TopLeft))
        region += QRegion(corner, QRegion::Ellipse);
    if (has(TopRight)) {
        corner.moveTopRight(rect.topRight());
        region += QRegion(corner, QRegion::Ellipse);
    }
    if (has(BottomLeft)) {
        corner.moveBottomLeft(rect.bottomLeft());
        region += QRegion(corner, QRegion::Ellipse);
    }
    if (has(BottomRight)) {
        corner.moveBottomRight(rect.bottomRight());
        region += QRegion(corner, QRegion::Ellipse);
    }
    return region;
}

} // namespace

QPixmap QStringCovertPixmap(const QString &strFile)
{
    QPixmap pixmap;
    if (QPixmapCache::find(strFile, &pixmap))
        return pixmap;
    pixmap = QPixmap::fromImage(QImage(strFile), Qt::OrderedDither | Qt::OrderedAlphaDither);
    if (!pixmap.isNull())
        QPixmapCache::insert(strFile, pixmap);
    return pixmap;
}

QRegion RoundedRect(const QRect &rect, int iRadius)
{
    return roundedRegion(rect, iRadius, TopLeft | TopRight | BottomLeft | BottomRight);
}

QRegion RoundedLeftRect(const QRect &rect, int iRadius)
{
    return roundedRegion(rect, iRadius, TopLeft | BottomLeft);
}

QRegion RoundedRightRect(const QRect &rect, int iRadius)
{
    return roundedRegion(rect, iRadius, TopRight | BottomRight);
}

QRegion RoundedTopRect(const QRect &rect, int iRadius)
{
    return roundedRegion(rect, iRadius, TopLeft | TopRight);
}

} // namespace vorel
