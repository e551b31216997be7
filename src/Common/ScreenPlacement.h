#pragma once

#include <QPoint>
#include <QRect>
#include <QVector>

class QWidget;

namespace vorel::detail {

/// One screen: all of it, and the part that task bars leave free.
struct ScreenArea
{
    QRect geometry;
    QRect available;
};

/// The screens of the application, in Qt's order.
QVector<ScreenArea> currentScreens();

/// The screen that holds the point or, when none does, the nearest one. Null without screens.
const ScreenArea *screenAt(const QVector<ScreenArea> &screens, QPoint point);

/// The screen on which most of the widget lies (the first screen for a null widget). Null without screens.
const ScreenArea *screenOf(const QVector<ScreenArea> &screens, const QWidget *pWidget);

/// The point itself when it lies in the free part of any screen; otherwise the point clamped into the free
/// part of the screen nearest to it.
QPoint availablePoint(QPoint point, const QVector<ScreenArea> &screens);

/// Moves the rectangle back over the right and bottom edges of the screen, one pixel inside. The left and top
/// edges are not looked at.
QRect keptOnScreen(QRect rect, const QRect &screen);

/// A popup of the given size under the anchor, or above it when there is no room below but there is above;
/// moved left where it would cross the screen's right edge.
QRect placedAtAnchor(const QRect &anchor, QSize size, const QRect &screen);

/// The top-left corner that centres the size on the screen.
QPoint centredOn(QSize size, const QRect &screen);

} // namespace vorel::detail
