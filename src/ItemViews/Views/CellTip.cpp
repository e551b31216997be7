/*
 * Picks a cell's tool tip: the tip role's string if it differs from the display text, otherwise
 * the display text passed through literalText.
 */
#include "ItemViews/Views/CellTip.h"

#include "Common/LiteralText.h"

#include <QModelIndex>
#include <QVariant>

namespace vorel::detail {

std::optional<QString> cellTipText(const QModelIndex &index)
{
    const QVariant display = index.data(Qt::DisplayRole);
    const QVariant tip = index.data(Qt::ToolTipRole);
    if (tip.canConvert<QString>()) {
        const QString strTip = tip.toString();
        // A tip "<b>A</b>" over the text "A" is returned unchanged.
        if (!display.canConvert<QString>() || strTip != display.toString())
            return strTip;
    }
    if (!display.canConvert<QString>())
        return std::nullopt;
    return literalText(display.toString());
}

} // namespace vorel::detail
