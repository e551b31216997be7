/*
 * Decides whether the pointer is over a pixmap and shows its tip; callers pass a non-null event.
 */
#include "ItemViews/Tables/PixmapTip.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>
#include <QVariant>

namespace vorel::detail {

bool showPixmapTip(QHelpEvent *pEvent, QAbstractItemView *pView, const QRect &cell, const QRect &pixmap,
                   const QVariant &tip)
{
    const int iX = pEvent->pos().x();
    if (iX < pixmap.left() || iX > pixmap.right() || !tip.canConvert<QString>())
        return false;
    // For a pixmap starting at 80 in a cell ending at 199, the tip's area spans 80 to 198.
    const QRect area(QPoint(pixmap.left(), cell.top()), QPoint(cell.right() - 1, cell.bottom()));
    QToolTip::showText(pEvent->globalPos(), tip.toString(), pView, area);
    return true;
}

} // namespace vorel::detail
