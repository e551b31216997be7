#pragma once

#include <vorel/Export.h>

#include <QLabel>

#include <memory>

namespace vorel {

namespace detail {
class TipWindow;
}

/// The window that vorel::ToolTip shows. Use the facade; the window is exported for hosts that must reach it.
///
/// At most one exists: a new one deletes the previous one. It watches every event of the application to close
/// itself (see vorel::ToolTip), and deletes itself once closed.
class HALVEX_EXPORT ToolLabel : public QLabel
{
    Q_OBJECT

public:
    /// The current tip window, or null.
    static ToolLabel *instance;

    /// Takes the name "ctooltip_label" before it is polished, so that style-sheet rules for it apply.
    ToolLabel(const QString &strText, QWidget *parent);
    ~ToolLabel() override;

    /// Shows another text, resizes to it and starts its display time again.
    void ReuseTip(const QString &strText);
    /// Starts the display time again and cancels a pending close.
    void RestartExpireTimer();
    /// Closes the window 300 ms from now; an earlier pending close keeps its time.
    void hideTip();
    void hideTipImmediately();
    /// Binds the tip to an area of a widget (global coordinates without one). A null widget cannot replace a
    /// bound rectangle: that warns and keeps the old binding.
    void setTipRect(QWidget *pWidget, const QRect &rect);
    /// The screen that contains `pos` on a virtual desktop, else that of the widget.
    static int getTipScreen(const QPoint &pos, QWidget *pWidget);
    /// Moves the window below and right of `pos`, flipped and clamped to stay on the screen.
    void placeTip(const QPoint &pos, QWidget *pWidget);
    /// Whether a visible tip must take this text and place: another text or widget, or a point (in the bound
    /// widget's coordinates) outside the bound rectangle.
    bool tipChanged(const QPoint &pos, const QString &strText, QObject *pObject);

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;
    void timerEvent(QTimerEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    std::unique_ptr<detail::TipWindow> m_pTip;
};

} // namespace vorel
