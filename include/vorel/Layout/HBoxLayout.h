#pragma once

#include <vorel/Export.h>
#include <vorel/Layout/LayoutFunction.h>

#include <QBoxLayout>

class QSpacerItem;

namespace vorel {

/// A left-to-right box layout that inserts widgets, items and spacers in front of a widget it already holds,
/// and sets an item's stretch in the same call.
///
/// Inserting in front of a widget that this layout does not hold appends. A null widget or `before` is
/// refused; a refused item stays the caller's.
class HALVEX_EXPORT HBoxLayout : public QBoxLayout, public LayoutFunction
{
public:
    explicit HBoxLayout(QWidget *parent = nullptr);

    void AddWidget(QWidget *widget);
    void InsertWidget(int index, QWidget *widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    void InsertWidget(QWidget *before, QWidget *widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    /// The layout takes the item.
    void AddItem(QLayoutItem *item, int stretch);
    void InsertItem(QWidget *before, QLayoutItem *item, int stretch);
    void InsertItem(int index, QLayoutItem *item);
    void InsertSpacerItem(QWidget *before, QSpacerItem *item);
    void AddLayout(QLayout *layout);
    void SetLayoutContentsMargins(int left, int top, int right, int bottom);
    void SetLayoutSpacing(int spacing);

    using LayoutFunction::IndexOfItem;
    /// The item's position in this layout, or -1.
    int IndexOfItem(QLayoutItem *item) const;
};

} // namespace vorel
