#pragma once

#include <vorel/Export.h>

#include <QFont>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

namespace vorel {

/// Shows short field messages (a refused character, a value out of range) in the one tip window of the process.
///
/// The window is a vorel::ToolLabel named "ctooltip_label", the hook for style sheets. A tip shown for a widget
/// becomes that widget's child and dies with it. It closes by itself: after 8 seconds (40 ms more for each
/// character beyond 100), 300 ms after the mouse leaves any widget, at once when any window is activated or
/// deactivated, and when the mouse leaves the rectangle that the tip was bound to.
///
/// Call it on the GUI thread; only Palette() may also be read from other threads.
class HALVEX_EXPORT ToolTip
{
public:
    ToolTip() = delete;

    /// Shows `strText` near the global position `pos`.
    ///
    /// While a tip is visible, a call with the same text for the same widget changes nothing unless `rect` is
    /// given and `pos` lies outside it; `rect` is in the widget's coordinates, or global ones without a widget.
    /// An empty text starts the delayed close of a visible tip.
    static void ShowText(const QPoint &pos, const QString &strText, QWidget *pWidget, const QRect &rect);
    static void ShowText(const QPoint &pos, const QString &strText, QWidget *pWidget = nullptr);
    /// Closes a visible tip 300 ms from now.
    static void HideText();
    /// Hides a visible tip at once. The window is kept: Text() still reads it.
    static void HideTipImmediately();
    static bool IsVisible();
    /// The current window's text, even while it is hidden; empty without a window.
    static QString Text();

    static QPalette Palette();
    /// Takes effect on the current tip at once.
    static void SetPalette(const QPalette &palette);
    /// The application's font for the class key "CToolLabel".
    static QFont Font();
    /// Stored under "CToolLabel" and the window's class name, so that the next tip is drawn in it.
    static void SetFont(const QFont &font);
};

} // namespace vorel
