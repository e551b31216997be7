#pragma once

#include <vorel/Export.h>
#include <vorel/ItemViews/ItemDataRole.h>

#include <QStyledItemDelegate>

class QHoverEvent;
class QMouseEvent;

namespace vorel {

class StyleOptionViewItemV5;

/// The delegate that every library view installs, and the base of the library's table delegates.
///
/// It draws the line under each row (PaintOther) and shows a cell's tool tip, or its display text when the cell
/// has none; both show outside text literally. The view hands mouse and hover events over a cell to the slots
/// OnMouseEvent and OnHoverEvent, which it invokes by name: a derived delegate replaces them by declaring public
/// slots of the same signatures (and Q_OBJECT), spelling the return type `vorel::ItemDataRole`. Here the mouse
/// hook answers NoneRole and the hover hook does nothing.
class HALVEX_EXPORT AbstractItemViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit AbstractItemViewDelegate(QObject *parent = nullptr);

    /// Called by the view after each row is drawn, with the option of the whole row; draws the grid line along
    /// the bottom edge of the row when the option asks for it.
    virtual void PaintOther(QPainter *pPainter, const StyleOptionViewItemV5 &option, const QModelIndex &index) const;

public Q_SLOTS:
    /// The item-data role of the active area that the event hit: here always NoneRole.
    vorel::ItemDataRole OnMouseEvent(QMouseEvent *pMouseEvent, QAbstractItemView *pView,
                                     const QStyleOptionViewItem &option, const QModelIndex &miIndex);
    void OnHoverEvent(QHoverEvent *pHoverEvent, QAbstractItemView *pView, const QStyleOptionViewItem &option,
                      const QModelIndex &miIndex);
    /// For a tool-tip event shows the cell's Qt::ToolTipRole text, else its display text, and returns true; false
    /// when the cell has neither, or without an event or a view.
    bool helpEvent(QHelpEvent *pEvent, QAbstractItemView *pView, const QStyleOptionViewItem &option,
                   const QModelIndex &miIndex) override;

private:
    void DrawGridLine(QPainter *pPainter, const StyleOptionViewItemV5 &option) const;
};

} // namespace vorel
