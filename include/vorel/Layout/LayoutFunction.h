#pragma once

#include <vorel/Export.h>

class QLayout;
class QLayoutItem;
class QWidget;

namespace vorel {

/// Finds, takes out and clears the items of any QLayout. Every helper accepts a null layout.
class HALVEX_EXPORT LayoutFunction
{
public:
    /// The item's position among the layout's items (the first match), or -1 when it is not there.
    static int IndexOfItem(const QLayout *layout, QLayoutItem *item);
    /// Takes out the first item that holds the widget. The caller owns the item; null when none holds it.
    static QLayoutItem *TakeItem(QLayout *layout, const QWidget *widget);
    /// Takes every item out and deletes it. The widgets survive as children of their parent widgets.
    static void RemoveAllItem(QLayout *layout);
};

} // namespace vorel
