#pragma once

class QEvent;
class QString;
class QWidget;

namespace vorel::detail {

/// Shows a control's own tool-tip text in place of its toolTip property.
///
/// Returns true when `pEvent` was a tool-tip request and `strText` is not empty: the text is shown at the
/// pointer and the event counts as handled. Otherwise returns false and the caller passes the event on.
bool showCustomToolTip(QWidget *pWidget, QEvent *pEvent, const QString &strText);

} // namespace vorel::detail
