#pragma once

#include <vorel/Export.h>

#include <QPoint>
#include <QRect>

class QObject;
class QWidget;

/// \file
/// Placing popups and windows on the screens, and finding the window that a widget belongs to. All positions
/// are global.

namespace vorel {

/// The point itself when it lies in the part of some screen that task bars leave free; otherwise the nearest
/// point of the free part of the screen nearest to it. Without screens, the point unchanged.
HALVEX_EXPORT QPoint GetAvailablePoint(QPoint point);

/// A rectangle of `rect`'s size for a popup: its corner is GetAvailablePoint() of `rect`'s corner, and it is
/// then moved left and up so that it ends one pixel inside the right and bottom edges of the widget's screen.
/// The left and top edges are not checked after that.
HALVEX_EXPORT QRect GetAvailableGeometry(const QRect &rect, const QWidget *pWidget);

/// Where to show `pPopup` for an anchor such as a date edit: below it, overlapping the anchor's last row, or
/// above it when the popup would cross the bottom of the anchor's screen and fits above; moved left where it
/// would cross the right edge. The popup's layout, if any, is activated first so that its size is current.
/// A null popup gives a null rectangle.
HALVEX_EXPORT QRect GetBorderAvailableGeometry(const QRect &anchor, const QWidget *pPopup);

/// The nearest window that holds the widget and does not inherit `szClassName`.
///
/// The widget itself counts only when `szClassName` is given: with null, a top-level widget gives null.
HALVEX_EXPORT QWidget *GetIndependentWindow(QWidget *pWidget, const char *szClassName);

/// The object itself or its nearest ancestor that is a widget but no popup (tool windows, tool tips and splash
/// screens count as popups). Null if there is none.
HALVEX_EXPORT QWidget *GetParentWindow(QObject *pObject);

/// Centres the widget on the screen that holds it.
HALVEX_EXPORT void MoveToScreenCenter(QWidget *pWidget);

} // namespace vorel
