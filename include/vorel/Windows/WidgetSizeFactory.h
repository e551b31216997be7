#pragma once

#include <vorel/Export.h>

#include <QSize>

class QRect;
class QWidget;

namespace vorel {

/// Emulated window states for frameless windows: normal, maximised and full screen.
///
/// The platform's own maximise is not used: the window is moved and sized by hand. The state and the geometry to
/// return to are kept on the window itself, in the dynamic properties "_zub_WidgetSizeFactory_" (0 normal,
/// 1 maximised, 2 full screen; absent means normal) and "_zub_WidgetGeometry_" (a QRect in global coordinates,
/// invalid once a restore has used it). So every factory, and every title bar of one window, reads the same
/// state. Qt's own window state is only read by IsMinimized(): a window that the platform maximised reads as
/// normal here.
///
/// Title bars and the full-screen widget take this class as a second base. Every operation ignores a null window.
class HALVEX_EXPORT WidgetSizeFactory
{
public:
    /// Restores give the window a minimum size of 0 x 0 and a maximum of 10000 x 10000.
    WidgetSizeFactory();
    virtual ~WidgetSizeFactory();

    WidgetSizeFactory(const WidgetSizeFactory &) = default;
    WidgetSizeFactory &operator=(const WidgetSizeFactory &) = default;

    /// Covers the work area of the window's screen and fixes the window to that size. Does nothing, not even
    /// show(), when the window is maximised already.
    void ShowMaximized(QWidget *widget);
    /// Back to the normal state. With a saved geometry the window returns to its saved corner with `size`, or
    /// with the saved size when either dimension of `size` is negative, and is shown. Without one, only a size
    /// of at least 1 x 1 is applied. Either way the state becomes normal and the restore sizes of
    /// setRestoreSize() become the window's minimum and maximum, so it can be resized again.
    void ShowNormal(QWidget *widget, const QSize &size);
    /// Covers the whole screen and fixes the window to it. Does nothing when it is full screen already.
    ///
    /// Going from maximised straight to full screen saves the enlarged geometry as the one to return to.
    void ShowFullScreen(QWidget *widget);

    /// Taken by every later ShowNormal().
    void setRestoreSize(const QSize &minimum, const QSize &maximum);

    bool IsMinimized(QWidget *widget) const;
    bool IsMaximized(QWidget *widget) const;
    bool IsFullScreen(QWidget *widget) const;

protected:
    /// `fixed` false resizes and places the window without fixing its size.
    void ShowNormal(QWidget *widget, const QSize &size, bool fixed);
    /// `fixed` false covers the screen of the window's parent widget with plain setGeometry() and saves no
    /// geometry; a window without a parent widget is only shown.
    void ShowFullScreen(QWidget *widget, bool fixed);

private:
    void SetWidgetSize(QWidget *widget, const QSize &size, bool fixed);
    void SetWidgetGeometry(QWidget *widget, const QRect &rect, bool fixed);

    QSize m_sizeRestoreMinimum;
    QSize m_sizeRestoreMaximum;
};

} // namespace vorel
