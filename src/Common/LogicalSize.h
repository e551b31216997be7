#pragma once

#include <QPixmap>
#include <QSize>

#include <cmath>

namespace vorel::detail {

/// The size a pixmap covers on screen, in the widget's logical pixels. A pixmap drawn for a dense screen (a device
/// pixel ratio of 2) holds twice as many pixels as it covers; a null pixmap covers nothing.
inline QSize logicalSize(const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return {0, 0};
    const qreal dRatio = pixmap.devicePixelRatioF();
    return {int(std::ceil(pixmap.width() / dRatio)), int(std::ceil(pixmap.height() / dRatio))};
}

} // namespace vorel::detail
