#pragma once

class QPoint;
class QWidget;

namespace vorel {
namespace detail {

/// Whether a press at the global point lies on the drop-down arrow of the popup's parent, when that parent is
/// a date or time edit. Such a press closes the popup and must not reach the edit again, which would reopen it.
bool pressOnEditArrow(const QWidget *pPopup, const QPoint &globalPos);

/// Moves the popup under the edit, left edges aligned (above it when the screen has no room below), and shows
/// it.
void showBelow(const QWidget *pEdit, QWidget *pPopup);

} // namespace detail
} // namespace vorel
