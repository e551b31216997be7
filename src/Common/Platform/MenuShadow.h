#pragma once

class QWidget;

namespace vorel::detail {

/// Takes the drop shadow off the window class of a popup, and so off every later popup of that class in the
/// process. Only Windows draws such a shadow; elsewhere this does nothing and creates no native window.
void removeClassDropShadow(QWidget *pPopup);

} // namespace vorel::detail
