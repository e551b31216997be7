/*
 * Base delegate that draws the optional line under a row, answers tool tip requests and supplies
 * mouse and hover slots that do nothing. The view calls PaintOther once a row is painted, and the
 * slots after its own handling of the input.
 */
#include <vorel/ItemViews/AbstractItemViewDelegate.h>
#include <vorel/ItemViews/StyleOptionViewItemV5.h>

#include "ItemViews/Views/CellTip.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace vorel {
namespace {

// The event slots of the delegates name their view; hosts may queue a call to them.
[[maybe_unused]] const int g_iViewType = qRegisterMetaType<QAbstractItemView *>("QAbstractItemView*");

} // namespace

// Copies the standard part only; the caller fills in the grid fields, as drawRow does.
StyleOptionViewItemV5::StyleOptionViewItemV5(const QStyleOptionViewItem &other)
    : QStyleOptionViewItem(other)
{}

AbstractItemViewDelegate::AbstractItemViewDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{}

void AbstractItemViewDelegate::PaintOther(QPainter *pPainter, const StyleOptionViewItemV5 &option,
                                          const QModelIndex & /*index*/) const
{
    DrawGridLine(pPainter, option);
}

void AbstractItemViewDelegate::DrawGridLine(QPainter *pPainter, const StyleOptionViewItemV5 &option) const
{
    if (!option.bShowGridLine)
        return;
    // Saved and restored so that the pen does not leak into what is painted next.
    pPainter->save();
    pPainter->setPen(QPen(option.colorGridLine));
    // QRect's bottom is its last pixel row: a row at 0 with height 20 gets its line at 19, inside
    // the row.
    pPainter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    pPainter->restore();
}

ItemDataRole AbstractItemViewDelegate::OnMouseEvent(QMouseEvent * /*pMouseEvent*/, QAbstractItemView * /*pView*/,
                                                    const QStyleOptionViewItem & /*option*/,
                                                    const QModelIndex & /*miIndex*/)
{
    // NoneRole tells the view that no special part was hit, so only the plain click signal goes
    // out.
    return NoneRole;
}

void AbstractItemViewDelegate::OnHoverEvent(QHoverEvent * /*pHoverEvent*/, QAbstractItemView * /*pView*/,
                                            const QStyleOptionViewItem & /*option*/, const QModelIndex & /*miIndex*/)
{}

bool AbstractItemViewDelegate::helpEvent(QHelpEvent *pEvent, QAbstractItemView *pView,
                                         const QStyleOptionViewItem &option, const QModelIndex &miIndex)
{
    if (!pEvent || !pView)
        return false;
    if (pEvent->type() != QEvent::ToolTip)
        return QAbstractItemDelegate::helpEvent(pEvent, pView, option, miIndex);
    const std::optional<QString> tip = detail::cellTipText(miIndex);
    if (!tip)
        return false;
    // The cell's rectangle makes Qt hide the tip once the cursor leaves the cell.
    QToolTip::showText(pEvent->globalPos(), *tip, pView, option.rect);
    return true;
}

} // namespace vorel
