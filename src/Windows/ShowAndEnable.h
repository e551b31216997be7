#pragma once

#include <QWidget>

namespace vorel::detail {

/// A button that is hidden is also disabled, so that neither a click nor its shortcut reaches it.
inline void showAndEnable(QWidget *pWidget, bool bOn)
{
    pWidget->setVisible(bOn);
    pWidget->setEnabled(bOn);
}

/// Visible (which needs a shown window) and enabled.
inline bool isShownAndEnabled(const QWidget *pWidget)
{
    return pWidget->isVisible() && pWidget->isEnabled();
}

} // namespace vorel::detail
