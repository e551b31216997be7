/*
 * Compares two skins and paints a pixmap over a rectangle.
 */
#include "Windows/Tabs/TabSkin.h"

#include <QPainter>

namespace vorel::detail {
namespace {

// Copies of one pixmap share a key, and null pixmaps have the key 0, so two null ones are the
// same. Equal pictures built separately can have different keys, which costs a repaint and no
// more.
bool samePixmap(const QPixmap &a, const QPixmap &b)
{
    return a.cacheKey() == b.cacheKey();
}

} // namespace

// A field added to TabSkin must be compared here too, or a change to it alone would not reach the
// tabs.
bool looksAlike(const TabSkin &a, const TabSkin &b)
{
    return samePixmap(a.pmArrow, b.pmArrow) && samePixmap(a.pmSelArrowItem, b.pmSelArrowItem)
           && samePixmap(a.pmHoverArrowItem, b.pmHoverArrowItem) && samePixmap(a.pmUnSelArrowItem, b.pmUnSelArrowItem)
           && samePixmap(a.pmSel, b.pmSel) && samePixmap(a.pmUnSel, b.pmUnSel) && samePixmap(a.pmClose, b.pmClose)
           && samePixmap(a.pmCloseHover, b.pmCloseHover) && samePixmap(a.pmTabLine, b.pmTabLine)
           && a.colorTabText == b.colorTabText;
}

void fillWithPixmap(QPainter *pPainter, const QRectF &rect, const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return;
    // A brush tiles the pixmap over a larger rectangle; its first tile sits at the rectangle's corner.
    pPainter->save();
    pPainter->setPen(Qt::NoPen);
    pPainter->setBrushOrigin(rect.topLeft());
    pPainter->setBrush(QBrush(pixmap.scaled(pixmap.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    pPainter->drawRect(rect);
    pPainter->restore();
}

} // namespace vorel::detail
