#include "ItemViews/Views/PixmapLayout.h"

#include "Common/LogicalSize.h"

#include <QAbstractItemView>
#include <QModelIndex>
#include <QStyleOptionViewItem>

namespace vorel::detail {

namespace {

constexpr int kGap = 4;

QRect centred(int iX, int iTop, int iHeight, const QSize &size)
{
    return QRect(QPoint(iX, iTop + (iHeight - size.height()) / 2), size);
}

} // namespace

QVector<CellPixmap> readCellPixmaps(const QModelIndex &index, std::initializer_list<int> roles)
{
    QVector<CellPixmap> pixmaps;
    pixmaps.reserve(int(roles.size()));
    for (int iRole : roles) {
        const QVariant value = index.data(iRole);
        pixmaps.append({iRole, value.isValid(), value.value<QPixmap>(), {}});
    }
    return pixmaps;
}

int pixmapRightLimit(const QStyleOptionViewItem &option)
{
    const int iRight = option.rect.right();
    const auto *pView = qobject_cast<const QAbstractItemView *>(option.widget);
    if (option.version < 4 || !pView)
        return iRight;
    return qMin(iRight, pView->viewport()->rect().right());
}

void placePixmapsFromLeft(QVector<CellPixmap> &pixmaps, int iX, int iTop, int iHeight)
{
    for (CellPixmap &cell : pixmaps) {
        if (!cell.bSet)
            continue;
        cell.rect = centred(iX + kGap, iTop, iHeight, logicalSize(cell.pixmap));
        iX = iX + kGap + logicalSize(cell.pixmap).width() - 1;
    }
}

void placePixmapsFromRight(QVector<CellPixmap> &pixmaps, int iLeft, int iRightLimit, int iTop, int iHeight)
{
    int iX = iRightLimit;
    for (const CellPixmap &cell : pixmaps) {
        if (!cell.pixmap.isNull())
            iX -= logicalSize(cell.pixmap).width() + kGap;
    }
    iX = qMax(iX, iLeft + kGap);
    for (CellPixmap &cell : pixmaps) {
        if (cell.pixmap.isNull())
            continue;
        cell.rect = centred(iX, iTop, iHeight, logicalSize(cell.pixmap));
        iX = cell.rect.right() + kGap;
    }
}

void placeCellPixmaps(QVector<CellPixmap> &pixmaps, const QRect &cell, int iRightLimit, Qt::Alignment alignment)
{
    if (alignment & Qt::AlignLeft)
        placePixmapsFromLeft(pixmaps, cell.left(), cell.top(), cell.height());
    else if (alignment & Qt::AlignRight)
        placePixmapsFromRight(pixmaps, cell.left(), iRightLimit, cell.top(), cell.height());
}

const CellPixmap *pixmapAt(const QVector<CellPixmap> &pixmaps, const QPoint &point)
{
    for (const CellPixmap &cell : pixmaps) {
        if (!cell.rect.isNull() && cell.rect.contains(point))
            return &cell;
    }
    return nullptr;
}

QStyleOptionViewItem selectedAsHovered(const QStyleOptionViewItem &option)
{
    QStyleOptionViewItem copy(option);
    if (copy.state & QStyle::State_Selected) {
        copy.state &= ~QStyle::State_Selected;
        copy.state |= QStyle::State_MouseOver;
    }
    return copy;
}

} // namespace vorel::detail
