#pragma once

#include <QPixmap>
#include <QRect>
#include <QVector>

#include <initializer_list>

class QModelIndex;
class QStyleOptionViewItem;

namespace vorel::detail {

/// One of a cell's pixmap buttons: its role, whether the cell sets that role, the pixmap (null when the value is
/// no pixmap) and where it lies (a null rectangle when it was not placed).
struct CellPixmap
{
    int iRole = 0;
    bool bSet = false;
    QPixmap pixmap;
    QRect rect;
};

/// Reads the cell's pixmaps for the roles, in order. Rectangles are left null.
QVector<CellPixmap> readCellPixmaps(const QModelIndex &index, std::initializer_list<int> roles);

/// The right edge that right-aligned pixmaps must not pass: the cell's right edge, or the viewport's when the
/// option belongs to an item view and that comes first, so that a cell scrolled partly out of sight keeps its
/// buttons visible.
int pixmapRightLimit(const QStyleOptionViewItem &option);

/// Places the pixmaps from the left: each set one starts 4 px after `iX` and moves `iX` to its right edge, so
/// the first starts 4 px after the starting `iX`. Each is vertically centred in [iTop, iTop + iHeight).
void placePixmapsFromLeft(QVector<CellPixmap> &pixmaps, int iX, int iTop, int iHeight);

/// Places the non-null pixmaps so that the row of them, reserving width + 4 for each, ends at `iRightLimit`,
/// but starts no further left than `iLeft` + 4; consecutive ones are width + 3 apart.
void placePixmapsFromRight(QVector<CellPixmap> &pixmaps, int iLeft, int iRightLimit, int iTop, int iHeight);

/// Places the pixmaps in `cell` on the side that `alignment` names (left wins over right); with neither side
/// nothing is placed.
void placeCellPixmaps(QVector<CellPixmap> &pixmaps, const QRect &cell, int iRightLimit, Qt::Alignment alignment);

/// The first placed pixmap whose rectangle contains the point (edges included), or null.
const CellPixmap *pixmapAt(const QVector<CellPixmap> &pixmaps, const QPoint &point);

/// A copy of the option in which a selected cell looks hovered: State_Selected becomes State_MouseOver.
QStyleOptionViewItem selectedAsHovered(const QStyleOptionViewItem &option);

} // namespace vorel::detail
