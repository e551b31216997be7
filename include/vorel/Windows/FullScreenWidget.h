#pragma once

#include <vorel/Windows/WidgetSizeFactory.h>

#include <QPointer>
#include <QWidget>

namespace vorel {

/// A panel that can leave its place in a window to cover the whole screen, and come back.
///
/// In full screen the panel is a frameless window that stays on top, over the screen on which its parent lies,
/// and the window it came from is hidden. Escape without modifiers brings it back: into its place in the parent's
/// layout, shown, with the window shown again. The state is the emulated one of WidgetSizeFactory, kept in the
/// panel's property "_zub_WidgetSizeFactory_".
///
/// Hiding the window ends a modal loop that runs in it: a panel in a dialog under exec() closes that dialog's
/// loop when it goes full screen.
///
/// The panel needs a parent to go full screen. Without one, entering only makes it a frameless stay-on-top window
/// at its current size; the state stays normal. Closing the full-screen panel (for example from the window
/// manager) puts it back into its place, closed, and shows the window again; so does destroying it, a moment
/// later.
class HALVEX_EXPORT FullScreenWidget : public QWidget, public WidgetSizeFactory
{
    Q_OBJECT

public:
    explicit FullScreenWidget(QWidget *parent = nullptr);
    ~FullScreenWidget() override;

    bool IsFullScreen() const;
    void EnterFullScreen();
    void ExitFullScreen();
    void SetFullScreen(bool bFullScreen);

public Q_SLOTS:
    /// Enters full screen when normal, and leaves it when full screen.
    void OnChangeScreen();

Q_SIGNALS:
    /// After every enter, exit and set, even when the state did not change.
    void SignalScreenChanged();

protected:
    void keyPressEvent(QKeyEvent *pEvent) override;
    void closeEvent(QCloseEvent *pEvent) override;

private:
    void coverScreen();
    void returnToWindow();

    int m_iWindowType = 0;
    QPointer<QWidget> m_pHiddenWindow;
};

} // namespace vorel
