#pragma once

#include <vorel/Export.h>
#include <vorel/Windows/WidgetSizeFactory.h>

#include <QFrame>

namespace vorel {

/// The base of the library's title bars: dragging it with the left button moves the frameless window that holds
/// it, and, once switched on, a left double click toggles that window between normal and maximised (or full
/// screen, as WidgetMaximizeManager says).
///
/// The window is the nearest ancestor of the title that is a window; a title outside any window only reports
/// presses. The press point is kept in the coordinates of the title's parent, so for a title that is a direct
/// child of its window the spot that was grabbed stays under the cursor. The window never leaves the screens'
/// work areas by a drag, and a full-screen window cannot be dragged. Dragging a maximised window restores it first
/// when double clicks are on; otherwise the maximised window itself moves.
class HALVEX_EXPORT FancyTitle : public QFrame, public WidgetSizeFactory
{
    Q_OBJECT

public:
    /// Moving on, double clicks off.
    explicit FancyTitle(QWidget *parent = nullptr);
    ~FancyTitle() override;

    void SetOpenWidgetMoveEnable(bool bEnable);
    void SetOpenDoubleClickEnable(bool bEnable);

Q_SIGNALS:
    /// After a double click (or OnImitateDoubleClick()) changed the window's state, and after every resize of the
    /// title itself.
    void SignalWndSizeStatusChanged();
    /// At the start of every press, whatever the button, before any drag begins.
    void SignalClicked();
    /// After each move of a drag, with the window's new top-left corner.
    void SingalMovePoint(QPoint);

public Q_SLOTS:
    /// Does what a left double click does: restores a maximised or full-screen window, otherwise maximises it or
    /// makes it full screen. Nothing while double clicks are off.
    void OnImitateDoubleClick();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *titleWindow() const;
    bool isEnlarged(QWidget *pWindow) const;

    QPoint m_ptPress{-1, -1};
    bool m_bMoveEnabled = true;
    bool m_bDoubleClickEnabled = false;
};

} // namespace vorel
