#include "Controls/CustomToolTip.h"

#include <QHelpEvent>
#include <QToolTip>

namespace vorel::detail {

bool showCustomToolTip(QWidget *pWidget, QEvent *pEvent, const QString &strText)
{
    if (pEvent->type() != QEvent::ToolTip || strText.isEmpty())
        return false;
    QToolTip::showText(static_cast<QHelpEvent *>(pEvent)->globalPos(), strText, pWidget);
    return true;
}

} // namespace vorel::detail
