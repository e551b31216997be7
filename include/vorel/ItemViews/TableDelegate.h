#pragma once

#include <vorel/ItemViews/AbstractItemViewDelegate.h>

#include <QStyle>

namespace vorel {

class AbstractItemView;

/// The delegate of the table view, and the base of the pixmap delegates: cells configured entirely by the
/// item-data roles of their model.
///
/// A cell shows up to three pixmaps (FirstPixmapRole to ThirdPixmapRole) at their natural size as buttons, 4 px
/// apart, on the side that PixmapAlignmentRole names (left when unset), and only in the style states that
/// PixmapShowStateRole names (always when unset or 0). A click on one is reported by the view's
/// SignalClicked(index, role); the hit test ignores the show state, so a click where a hidden pixmap would be
/// still counts. Each pixmap has its own tool tip (FirstPixmapToolTipRole and on). BackgroundColorRole fills the
/// cell and draws its text over the colour, hiding the check box, icon and pixmaps. The pointer becomes a hand
/// over a pixmap, over a cell whose ItemFlagsRole is editable, or over one with a HandCursorRole value.
///
/// Cells are edited by the editor their roles call for, first match winning: ComboItemsRole a combo box,
/// DateEditorRole a date-time edit, YearMonthDayEditorRole a date edit, otherwise a line edit limited by
/// RegExpRole (forbidden text) and MaxLengthRole (bytes). Opening a combo cell whose text is missing from its
/// choices appends the text to the cell's ComboItemsRole; a stored ComboIndexRole other than -1 beats the text.
/// A commit writes the results back under roles: a combo box its text, the chosen item's icon (also when it has
/// none), its index and, when valid, its value (ComboValueRole); a date editor the date (time) under its role and
/// the text "yyyy-MM-dd". Line and combo commits then emit SignalEditingFinished or SignalComboBoxTextChanged,
/// which the view re-emits; date commits emit nothing beyond the model's own change signals. An editor of
/// another type than the roles call for is left alone.
class HALVEX_EXPORT TableDelegate : public AbstractItemViewDelegate
{
    Q_OBJECT

public:
    /// The view is the parent; its signals of the same names relay the delegate's.
    explicit TableDelegate(vorel::AbstractItemView *pView = nullptr);

    void paint(QPainter *pPainter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

Q_SIGNALS:
    /// A line-edited cell was written.
    void SignalEditingFinished(const QModelIndex &miIndex);
    /// A combo cell was written.
    void SignalComboBoxTextChanged(const QModelIndex &miIndex);

public Q_SLOTS:
    /// The pixmap under the pointer, or NoneRole.
    vorel::ItemDataRole OnMouseEvent(QMouseEvent *pMouseEvent, QAbstractItemView *pView,
                                     const QStyleOptionViewItem &option, const QModelIndex &miIndex);
    /// Sets the view's cursor and repaints the cell under the pointer.
    void OnHoverEvent(QHoverEvent *pHoverEvent, QAbstractItemView *pView, const QStyleOptionViewItem &option,
                      const QModelIndex &miIndex);
    /// Shows the tip of the pixmap whose horizontal span holds the pointer, else the cell's tip.
    bool helpEvent(QHelpEvent *pEvent, QAbstractItemView *pView, const QStyleOptionViewItem &option,
                   const QModelIndex &miIndex) override;

protected:
    /// Draws further pixmaps after the three cell pixmaps, under the same show state; nothing here.
    virtual void DrawMoreRightPixmap(QPainter *pPainter, const QStyleOptionViewItem &option, const QModelIndex &index,
                                     Qt::Alignment alignment) const;
    /// PixmapAlignmentRole, else Qt::AlignLeft.
    virtual Qt::Alignment ItemPixmapAlignment(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    /// PixmapShowStateRole, else 0: always.
    virtual QStyle::StateFlag ItemPixmapShowStateFlag(const QModelIndex &index) const;
    /// The first pixmap whose rectangle holds the viewport point, edges included, or NoneRole.
    virtual vorel::ItemDataRole CheckMousePos(const QPoint &point, const QStyleOptionViewItem &option,
                                              const QModelIndex &index) const;
    /// Where the pixmap of the role lies in the cell, or a null rectangle when it is not drawn there.
    virtual QRect GetItemPixmapRect(vorel::ItemDataRole enumRole, const QStyleOptionViewItem &option,
                                    const QModelIndex &index, Qt::Alignment alignment) const;

private:
    void DrawBackgroundColor(QPainter *pPainter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
};

} // namespace vorel
