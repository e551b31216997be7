#pragma once

#include <QRect>

class QAbstractItemView;
class QHelpEvent;
class QVariant;

namespace vorel::detail {

/// Shows a cell pixmap's tip when the pointer lies within the pixmap's horizontal span (edges included, the
/// height is not looked at) and the tip converts to a string. The tip stays while the pointer is between the
/// pixmap's left edge and the cell's right edge. True when shown.
bool showPixmapTip(QHelpEvent *pEvent, QAbstractItemView *pView, const QRect &cell, const QRect &pixmap,
                   const QVariant &tip);

} // namespace vorel::detail
