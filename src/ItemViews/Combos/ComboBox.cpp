/*
 * Sets up a combo box with the library's own list view and item delegate, and adds items with
 * tooltips.
 */
#include <vorel/ItemViews/AbstractItemViewDelegate.h>
#include <vorel/ItemViews/ComboBox.h>

#include "ItemViews/Views/ListView.h"

namespace vorel {

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setView(new ListView);
    setItemDelegate(new AbstractItemViewDelegate(this));
}

void ComboBox::AddItem(const QString &strText, const QString &strToolTip, const QVariant &varUserData)
{
    addItem(strText, varUserData);
    // addItem appends, so the new item is the last row.
    setItemData(count() - 1, QVariant(strToolTip), Qt::ToolTipRole);
}

} // namespace vorel
