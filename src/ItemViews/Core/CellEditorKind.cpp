/*
 * Picks a cell's editor by probing roles in a fixed order. A role counts as set when its QVariant
 * is valid, whatever the value, so even false selects that editor.
 */
#include "ItemViews/Core/CellEditorKind.h"

#include <vorel/ItemViews/ItemDataRole.h>

#include <QModelIndex>

namespace vorel::detail {

CellEditorKind cellEditorKind(const QModelIndex &index)
{
    if (index.data(ComboItemsRole).isValid())
        return CellEditorKind::Combo;
    if (index.data(DateEditorRole).isValid())
        return CellEditorKind::DateTime;
    if (index.data(YearMonthDayEditorRole).isValid())
        return CellEditorKind::YearMonthDay;
    return CellEditorKind::Line;
}

} // namespace vorel::detail
