#pragma once

#include <QColor>
#include <QPixmap>

class QPainter;
class QRectF;

namespace vorel::detail {

/// The look of a tab strip, as the host's style sheet gives it to the view. The view keeps it, hands it to
/// the scene, and the scene copies the parts that each item draws into the items at every layout.
struct TabSkin
{
    QPixmap pmArrow;
    QPixmap pmSelArrowItem;
    QPixmap pmHoverArrowItem;
    QPixmap pmUnSelArrowItem;
    QPixmap pmSel;
    QPixmap pmUnSel;
    QPixmap pmClose;
    QPixmap pmCloseHover;
    QPixmap pmTabLine;
    QColor colorTabText;
};

/// Whether two skins show the same, so that an item whose skin is handed in again needs no repaint.
bool looksAlike(const TabSkin &a, const TabSkin &b);

/// Fills the rectangle with the pixmap through a brush and no pen, as every part of the strip is drawn.
/// A null pixmap draws nothing.
void fillWithPixmap(QPainter *pPainter, const QRectF &rect, const QPixmap &pixmap);

} // namespace vorel::detail
