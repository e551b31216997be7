#pragma once

#include <memory>

class QStatusBar;
class QWidget;
class QWidgetResizeHandler;

namespace vorel::detail {

/// Lets the user resize a frameless window by its edges, and keeps a small size grip in its bottom-right corner.
///
/// Wraps Qt's private resize handler, so that no public header and no other source needs Qt's private headers.
/// The handler and the grip are children of the window. Moving by a drag anywhere in the window starts off, and
/// resizing on. The grip is a 16 x 16 status bar named "ToolMainWindow__Statusbar", raised above the other
/// children; placeGrip() keeps it in the corner on each resize of the window.
class FrameResizer
{
public:
    explicit FrameResizer(QWidget *pWindow);
    ~FrameResizer() = default;

    FrameResizer(const FrameResizer &) = delete;
    FrameResizer &operator=(const FrameResizer &) = delete;

    void setMovingEnabled(bool bEnabled);
    void setResizingEnabled(bool bEnabled);

    QStatusBar *grip() const { return m_pGrip; }

    /// With `bShown`, moves the grip to 18 pixels from the window's right and bottom edges and raises it;
    /// otherwise lowers and hides it. The grip is never shown again from here: once hidden it stays hidden.
    void placeGrip(bool bShown);

private:
    QWidget *m_pWindow = nullptr;
    QWidgetResizeHandler *m_pHandler = nullptr;
    QStatusBar *m_pGrip = nullptr;
};

} // namespace vorel::detail
