#pragma once

#include <QPoint>
#include <QRect>

class QAbstractItemView;
class QWidget;

namespace vorel::detail {

/// What the drop-downs of the library's combo boxes know before they open.
struct PopupRequest
{
    QRect rectScreen;      ///< the available geometry of the screen, global
    QPoint ptAnchor;       ///< where the popup's top-left corner goes when it opens below, global
    int iAnchorHeight = 0; ///< height of what the popup drops from; it opens above that when it does
    int iWidth = 0;        ///< wanted size
    int iHeight = 0;
    int iMinimumHeight = 0; ///< the popup is never made lower than this
};

/// The popup's global geometry: below the anchor, moved left where it would cross the screen's right edge, but
/// never left of its left edge, and no wider than the screen. When it is too high for the room below, it takes
/// the larger room, and opens above when that is the room above.
QRect placePopup(const PopupRequest &request);

/// The height of a list popup that shows `iRows` rows of `view` (at most the combo box's maxVisibleItems): the
/// height of row 0 for each, the frame, and the horizontal scroll bar when it is shown.
int listPopupHeight(const QAbstractItemView &view, int iRows);

/// The available geometry of the screen that shows the widget, or of the primary screen.
QRect availableScreenOf(const QWidget &widget);

} // namespace vorel::detail
