#pragma once

#include <vorel/Export.h>

#include <QPixmap>
#include <QRegion>

/// \file
/// Cached pixmaps, and rounded regions for window masks.

namespace vorel {

/// The picture of a file, loaded once and then kept in QPixmapCache under the path exactly as given.
///
/// A file that cannot be read gives a null pixmap, which is not cached: the next call tries again.
HALVEX_EXPORT QPixmap QStringCovertPixmap(const QString &strFile);

/// The rectangle with all four corners rounded by `iRadius` pixels. A radius of 0 gives the whole rectangle.
HALVEX_EXPORT QRegion RoundedRect(const QRect &rect, int iRadius);
/// The rectangle with its top-left and bottom-left corners rounded.
HALVEX_EXPORT QRegion RoundedLeftRect(const QRect &rect, int iRadius);
/// The rectangle with its top-right and bottom-right corners rounded.
HALVEX_EXPORT QRegion RoundedRightRect(const QRect &rect, int iRadius);
/// The rectangle with its top-left and top-right corners rounded.
HALVEX_EXPORT QRegion RoundedTopRect(const QRect &rect, int iRadius);

} // namespace vorel
