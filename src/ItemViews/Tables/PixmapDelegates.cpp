/*
 * Specialises the table delegate for cells with pixmaps at the left or right edge and for cells
 * with two further pixmaps after the usual three. The simpler delegates only fix the alignment and
 * the show state that the base painting asks for, or alter the option before painting.
 * MoreRightPixmapDelegate extends the rectangle lookup itself; its painting, hit testing and tips
 * all go through GetItemPixmapRect, so a change of layout there reaches all of them.
 */
#include <vorel/ItemViews/MoreRightPixmapDelegate.h>
#include <vorel/ItemViews/NoCheckDelegate.h>
#include <vorel/ItemViews/TreeViewWithLeftPixmapDelegate.h>
#include <vorel/ItemViews/TreeViewWithRightPixmapDelegate.h>

#include "Common/LogicalSize.h"
#include "ItemViews/Tables/PixmapTip.h"
#include "ItemViews/Views/PixmapLayout.h"

#include <QHelpEvent>
#include <QPainter>

namespace vorel {

namespace {

constexpr int kGap = 4;
// Each pixmap role with the role of its tip. Painting, hit testing and tips walk this order, so
// the first entry wins where two areas would both match.
constexpr std::pair<ItemDataRole, int> kMoreRightPixmaps[] = {
    {FirstMoreRightPixmapRole, FirstMoreRightPixmapToolTipRole},
    {SecondMoreRightPixmapRole, SecondMoreRightPixmapToolTipRole},
};

bool isCellPixmap(ItemDataRole role)
{
    return role == FirstPixmapRole || role == SecondPixmapRole || role == ThirdPixmapRole;
}

// The order of the roles matters: GetItemPixmapRect takes position 0 for the first more-right
// pixmap and position 1 for the second.
QVector<detail::CellPixmap> readMoreRightPixmaps(const QModelIndex &index)
{
    return detail::readCellPixmaps(index, {FirstMoreRightPixmapRole, SecondMoreRightPixmapRole});
}

} // namespace

TreeViewWithRightPixmapDelegate::TreeViewWithRightPixmapDelegate(AbstractItemView *pView)
    : TableDelegate(pView)
{}

// The pixmaps sit at the trailing edge, so a right-to-left layout mirrors them to the left. The
// cell's PixmapAlignmentRole is not consulted.
Qt::Alignment TreeViewWithRightPixmapDelegate::ItemPixmapAlignment(const QStyleOptionViewItem &option,
                                                                   const QModelIndex & /*index*/) const
{
    return option.direction == Qt::LeftToRight ? Qt::AlignRight : Qt::AlignLeft;
}

// Painting shows the pixmaps only while the option carries the hover state, whatever
// PixmapShowStateRole says. Hit testing does not look at the state.
QStyle::StateFlag TreeViewWithRightPixmapDelegate::ItemPixmapShowStateFlag(const QModelIndex & /*index*/) const
{
    return QStyle::State_MouseOver;
}

NoCheckDelegate::NoCheckDelegate(AbstractItemView *pView)
    : TreeViewWithRightPixmapDelegate(pView)
{}

// The presence of data under FirstPixmapRole decides, not its content: a cell holding a null
// pixmap there still gets the unaltered option.
void NoCheckDelegate::paint(QPainter *pPainter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.data(FirstPixmapRole).isValid())
        TreeViewWithRightPixmapDelegate::paint(pPainter, option, index);
    else
        TreeViewWithRightPixmapDelegate::paint(pPainter, detail::selectedAsHovered(option), index);
}

TreeViewWithLeftPixmapDelegate::TreeViewWithLeftPixmapDelegate(AbstractItemView *pView)
    : TableDelegate(pView)
{}

// Alters the option for every cell, with or without a pixmap, unlike NoCheckDelegate.
void TreeViewWithLeftPixmapDelegate::paint(QPainter *pPainter, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    TableDelegate::paint(pPainter, detail::selectedAsHovered(option), index);
}

Qt::Alignment TreeViewWithLeftPixmapDelegate::ItemPixmapAlignment(const QStyleOptionViewItem & /*option*/,
                                                                  const QModelIndex & /*index*/) const
{
    return Qt::AlignLeft;
}

QStyle::StateFlag TreeViewWithLeftPixmapDelegate::ItemPixmapShowStateFlag(const QModelIndex & /*index*/) const
{
    return QStyle::State_MouseOver;
}

MoreRightPixmapDelegate::MoreRightPixmapDelegate(AbstractItemView *pView)
    : TableDelegate(pView)
{}

// Answers for both groups of pixmaps, whose places depend on each other. Right-aligned cell
// pixmaps move left to make room for the more-right ones, and the more-right ones start where the
// last cell pixmap ends. Other roles get a null rectangle.
QRect MoreRightPixmapDelegate::GetItemPixmapRect(ItemDataRole enumRole, const QStyleOptionViewItem &option,
                                                 const QModelIndex &index, Qt::Alignment alignment) const
{
    if (isCellPixmap(enumRole)) {
        if (!(alignment & Qt::AlignRight))
            return TableDelegate::GetItemPixmapRect(enumRole, option, index, alignment);
        // Room for the more-right pixmaps is taken off the right of the cell.
        QStyleOptionViewItem narrowed(option);
        const auto images = readMoreRightPixmaps(index);
        // With a right edge at 199 and two pixmaps 16 wide, the edge moves to 179 and then to 159.
        // A null pixmap takes no room and no gap.
        for (const detail::CellPixmap &more : images) {
            if (!more.pixmap.isNull())
                narrowed.rect.setRight(narrowed.rect.right() - detail::logicalSize(more.pixmap).width() - kGap);
        }
        return TableDelegate::GetItemPixmapRect(enumRole, narrowed, index, alignment);
    }
    if (enumRole != FirstMoreRightPixmapRole && enumRole != SecondMoreRightPixmapRole)
        return {};

    QRect last;
    // Searches from the third pixmap back to the first for the last one that has a place. The call
    // to itself takes the branch above, so it goes one level deep and returns places that already
    // leave the room.
    for (ItemDataRole role : {ThirdPixmapRole, SecondPixmapRole, FirstPixmapRole}) {
        last = GetItemPixmapRect(role, option, index, alignment);
        if (!last.isNull())
            break;
    }
    QVector<detail::CellPixmap> more = readMoreRightPixmaps(index);
    // Without a cell pixmap, last is a null rectangle whose right() is -1, so for a cell starting
    // at 100 the row begins at 100.
    detail::placePixmapsFromLeft(more, qMax(last.right(), option.rect.left()), option.rect.top(), option.rect.height());
    return more[enumRole == FirstMoreRightPixmapRole ? 0 : 1].rect;
}

// Called from TableDelegate::paint, and so under the same show state as the cell pixmaps.
void MoreRightPixmapDelegate::DrawMoreRightPixmap(QPainter *pPainter, const QStyleOptionViewItem &option,
                                                  const QModelIndex &index, Qt::Alignment alignment) const
{
    for (const auto &pair : kMoreRightPixmaps) {
        const QVariant value = index.data(pair.first);
        if (value.isValid())
            pPainter->drawPixmap(GetItemPixmapRect(pair.first, option, index, alignment), value.value<QPixmap>());
    }
}

// The three cell pixmaps are asked first and win over the more-right ones.
ItemDataRole MoreRightPixmapDelegate::CheckMousePos(const QPoint &point, const QStyleOptionViewItem &option,
                                                    const QModelIndex &index) const
{
    const ItemDataRole cellPixmap = TableDelegate::CheckMousePos(point, option, index);
    if (cellPixmap != NoneRole)
        return cellPixmap;
    const Qt::Alignment alignment = ItemPixmapAlignment(option, index);
    for (const auto &pair : kMoreRightPixmaps) {
        if (GetItemPixmapRect(pair.first, option, index, alignment).contains(point))
            return pair.first;
    }
    return NoneRole;
}

// Tips of the more-right pixmaps come first; when none is shown, the base looks at the cell
// pixmaps and then at the cell's own tip.
bool MoreRightPixmapDelegate::helpEvent(QHelpEvent *pEvent, QAbstractItemView *pView,
                                        const QStyleOptionViewItem &option, const QModelIndex &miIndex)
{
    if (!pEvent || !pView)
        return false;
    if (pEvent->type() == QEvent::ToolTip) {
        const Qt::Alignment alignment = ItemPixmapAlignment(option, miIndex);
        for (const auto &[pixmapRole, tipRole] : kMoreRightPixmaps) {
            const QVariant tip = miIndex.data(tipRole);
            if (!tip.isValid())
                continue;
            const QRect pixmap = GetItemPixmapRect(pixmapRole, option, miIndex, alignment);
            if (detail::showPixmapTip(pEvent, pView, option.rect, pixmap, tip))
                return true;
        }
    }
    return TableDelegate::helpEvent(pEvent, pView, option, miIndex);
}

} // namespace vorel
