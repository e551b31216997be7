/*
 * Works out where a combo box's popup goes and how high a list in it has to be.
 */
#include "ItemViews/Combos/PopupPlacement.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace vorel::detail {

namespace {

// The frame around the rows of a list popup.
constexpr int kListFrame = 6;
// The popup overlaps the last rows of pixels of what it drops from.
constexpr int kOverlap = 2;

} // namespace

QRect placePopup(const PopupRequest &request)
{
    const QRect &screen = request.rectScreen;
    const int iWidth = std::min(request.iWidth, screen.width());
    int x = request.ptAnchor.x();
    // On a screen from 0 to 1919, x = 1800 with width 200 moves to 1720, so the last column is
    // 1919.
    if (x + iWidth > screen.right())
        x = screen.right() - iWidth + 1;
    x = std::max(x, screen.left());

    int y = request.ptAnchor.y();
    const int iRoomAbove = y - request.iAnchorHeight - screen.top() + kOverlap;
    const int iRoomBelow = screen.bottom() - y;
    int iHeight = std::max(request.iHeight, request.iMinimumHeight);
    // With y = 1000, an anchor 30 high, a wanted height of 300 and a screen from 0 to 1079, the
    // room is 972 above and 79 below: the popup opens at 672.
    if (iHeight > iRoomBelow) {
        iHeight = std::min(iHeight, std::max(iRoomAbove, iRoomBelow));
        if (iRoomAbove > iRoomBelow)
            y = y - iHeight - request.iAnchorHeight + kOverlap;
    }
    return {x, y, iWidth, iHeight};
}

int listPopupHeight(const QAbstractItemView &view, int iRows)
{
    // Five rows of 20 pixels give 106.
    int iHeight = view.sizeHintForRow(0) * iRows + kListFrame;
    const QScrollBar *pBar = view.horizontalScrollBar();
    if (pBar && pBar->isVisible())
        iHeight += pBar->sizeHint().height();
    return iHeight;
}

QRect availableScreenOf(const QWidget &widget)
{
    const QScreen *pScreen = widget.screen();
    if (!pScreen)
        pScreen = QGuiApplication::primaryScreen();
    return pScreen ? pScreen->availableGeometry() : QRect();
}

} // namespace vorel::detail
