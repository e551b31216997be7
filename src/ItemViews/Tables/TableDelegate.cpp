/*
 * Paints up to three pixmaps over a table cell and handles hit testing, hover cursor and tips for
 * them. Each of these tasks computes the places anew through GetItemPixmapRect from the option and
 * the cell's data; nothing is cached, so they agree as long as they get the same option and
 * alignment. Subclasses adapt the result through the alignment, the show state, the rectangle
 * lookup and DrawMoreRightPixmap, which is empty here.
 */
#include <vorel/ItemViews/AbstractItemView.h>
#include <vorel/ItemViews/TableDelegate.h>

#include "ItemViews/Tables/PixmapTip.h"
#include "ItemViews/Views/PixmapLayout.h"

#include <QHelpEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vorel {

namespace {

// Also the order of hit testing: where two pixmaps overlap, the earlier role is reported.
constexpr ItemDataRole kCellPixmaps[] = {FirstPixmapRole, SecondPixmapRole, ThirdPixmapRole};
constexpr std::pair<ItemDataRole, int> kCellPixmapTips[] = {
    {FirstPixmapRole, FirstPixmapToolTipRole},
    {SecondPixmapRole, SecondPixmapToolTipRole},
    {ThirdPixmapRole, ThirdPixmapToolTipRole},
};

} // namespace

TableDelegate::TableDelegate(AbstractItemView *pView)
    : AbstractItemViewDelegate(pView)
{
    // Without a view the delegate still works, but its signals are not forwarded.
    if (!pView)
        return;
    connect(this, &TableDelegate::SignalComboBoxTextChanged, pView, &AbstractItemView::SignalComboBoxTextChanged);
    connect(this, &TableDelegate::SignalEditingFinished, pView, &AbstractItemView::SignalEditingFinished);
}

void TableDelegate::paint(QPainter *pPainter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(pPainter, option, index);
    const QStyle::StateFlag showState = ItemPixmapShowStateFlag(index);
    // A show state of 0 means that the pixmaps are always drawn. Otherwise one shared bit is
    // enough, for example State_MouseOver in a hovered cell.
    if (showState == 0 || (option.state & showState)) {
        const Qt::Alignment alignment = ItemPixmapAlignment(option, index);
        for (ItemDataRole role : kCellPixmaps) {
            const QVariant value = index.data(role);
            if (value.isValid())
                pPainter->drawPixmap(GetItemPixmapRect(role, option, index, alignment), value.value<QPixmap>());
        }
        DrawMoreRightPixmap(pPainter, option, index, alignment);
    }
    // Comes last, so an opaque colour covers the text and pixmaps painted so far;
    // DrawBackgroundColor then draws the text again, but not the pixmaps.
    if (index.data(BackgroundColorRole).isValid())
        DrawBackgroundColor(pPainter, option, index);
}

void TableDelegate::DrawBackgroundColor(QPainter *pPainter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    // A copy is needed because initStyleOption fills in the text and alignment of this index, and
    // the caller's option is const.
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    pPainter->fillRect(cell.rect, index.data(BackgroundColorRole).value<QColor>());
    pPainter->drawText(cell.rect, int(cell.displayAlignment), cell.text);
}

void TableDelegate::DrawMoreRightPixmap(QPainter * /*pPainter*/, const QStyleOptionViewItem & /*option*/,
                                        const QModelIndex & /*index*/, Qt::Alignment /*alignment*/) const
{}

// The role holds the numeric value of the alignment flags, so 2 stands for Qt::AlignRight. Cells
// without it align left.
Qt::Alignment TableDelegate::ItemPixmapAlignment(const QStyleOptionViewItem & /*option*/,
                                                 const QModelIndex &index) const
{
    const QVariant alignment = index.data(PixmapAlignmentRole);
    return alignment.isValid() ? Qt::Alignment(int(alignment.toUInt())) : Qt::AlignLeft;
}

// A cell without the role yields 0, which paint takes as no condition.
QStyle::StateFlag TableDelegate::ItemPixmapShowStateFlag(const QModelIndex &index) const
{
    return QStyle::StateFlag(index.data(PixmapShowStateRole).toUInt());
}

// Lays out all three pixmaps even for one role, because the place of one may depend on the others.
// A role outside the three gets a null rectangle, which contains no point.
QRect TableDelegate::GetItemPixmapRect(ItemDataRole enumRole, const QStyleOptionViewItem &option,
                                       const QModelIndex &index, Qt::Alignment alignment) const
{
    QVector<detail::CellPixmap> pixmaps =
        detail::readCellPixmaps(index, {FirstPixmapRole, SecondPixmapRole, ThirdPixmapRole});
    detail::placeCellPixmaps(pixmaps, option.rect, detail::pixmapRightLimit(option), alignment);
    for (const detail::CellPixmap &pixmap : qAsConst(pixmaps)) {
        if (pixmap.iRole == enumRole)
            return pixmap.rect;
    }
    return {};
}

// Ignores the show state: a pixmap that is not drawn at the moment is still found at its place.
ItemDataRole TableDelegate::CheckMousePos(const QPoint &point, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    const Qt::Alignment alignment = ItemPixmapAlignment(option, index);
    for (ItemDataRole role : kCellPixmaps) {
        if (GetItemPixmapRect(role, option, index, alignment).contains(point))
            return role;
    }
    return NoneRole;
}

// The event's position must be in the same coordinates as option.rect, since it is compared
// without mapping.
ItemDataRole TableDelegate::OnMouseEvent(QMouseEvent *pMouseEvent, QAbstractItemView *pView,
                                         const QStyleOptionViewItem &option, const QModelIndex &miIndex)
{
    if (!pMouseEvent || !pView || !miIndex.isValid())
        return NoneRole;
    return CheckMousePos(pMouseEvent->pos(), option, miIndex);
}

void TableDelegate::OnHoverEvent(QHoverEvent *pHoverEvent, QAbstractItemView *pView, const QStyleOptionViewItem &option,
                                 const QModelIndex &miIndex)
{
    if (!pHoverEvent || !pView)
        return;
    // The arrow is the default, so leaving a cell or moving over empty space resets the hand.
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (pHoverEvent->type() == QEvent::HoverMove && miIndex.isValid()) {
        const bool bEditable = miIndex.data(ItemFlagsRole).toInt() & Qt::ItemIsEditable;
        // The mere presence of HandCursorRole data counts; a stored false gives the hand as well.
        if (CheckMousePos(pHoverEvent->pos(), option, miIndex) != NoneRole || bEditable
            || miIndex.data(HandCursorRole).isValid())
            shape = Qt::PointingHandCursor;
    }
    if (pView->cursor().shape() != shape)
        pView->setCursor(shape);
    // Repaints the cell so that pixmaps tied to the hover state appear or vanish; for an invalid
    // index the view does nothing.
    pView->update(miIndex);
}

bool TableDelegate::helpEvent(QHelpEvent *pEvent, QAbstractItemView *pView, const QStyleOptionViewItem &option,
                              const QModelIndex &miIndex)
{
    if (!pEvent || !pView)
        return false;
    if (pEvent->type() == QEvent::ToolTip) {
        const Qt::Alignment alignment = ItemPixmapAlignment(option, miIndex);
        // Cells without the pixmap are skipped before any layout, and the first tip shown ends the
        // search. Otherwise the base handles the event.
        for (const auto &[pixmapRole, tipRole] : kCellPixmapTips) {
            if (!miIndex.data(pixmapRole).isValid())
                continue;
            const QRect pixmap = GetItemPixmapRect(pixmapRole, option, miIndex, alignment);
            if (detail::showPixmapTip(pEvent, pView, option.rect, pixmap, miIndex.data(tipRole)))
                return true;
        }
    }
    return AbstractItemViewDelegate::helpEvent(pEvent, pView, option, miIndex);
}

} // namespace vorel
