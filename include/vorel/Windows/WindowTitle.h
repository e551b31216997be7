#pragma once

#include <vorel/Export.h>
#include <vorel/Windows/FancyTitle.h>

#include <QList>
#include <QMap>

#include <memory>

class QAbstractButton;
class QIcon;
class QToolButton;

namespace vorel {

class HBoxLayout;
class Label;
class TitleMenu;
class ToolButton;

/// The title bar of the library's frameless main windows: the application icon and title on the left; on the
/// right the host's custom buttons, a system-menu button, and minimise, maximise/restore and close.
///
/// It acts on the nearest window that holds it (never on itself when it is a window). Dragging it moves that
/// window; the buttons and a left double click minimise, maximise or restore (the emulated states of
/// WidgetSizeFactory) and close it, then emit their signal. The dynamic properties "minBtnBehavior",
/// "maxBtnBehavior" and "closeBtnBehavior" (true at first) switch each action off, leaving only the signal.
/// Without a window the buttons do nothing and emit nothing.
///
/// The close button has the shortcut Alt+F4. Most window managers keep Alt+F4 for themselves and close the
/// window on their own, so the shortcut only fires where the key reaches the application.
///
/// Style-sheet hooks: "m_labelTitle", "m_btnIcon", "m_btnSystemMenu", "m_btnMinimize", "m_btnClose", and the
/// maximise button, "m_btnMaximize" while the window is normal and "m_btnResore" once this title maximised it.
/// A window maximised or restored by other means keeps the name. While it reads "m_btnResore" a press on the
/// bar starts no drag. The title sets no pictures of its own.
class HALVEX_EXPORT WindowTitle : public FancyTitle
{
    Q_OBJECT

public:
    enum WindowTitleButton : int {
        BtnIcon = 0,
        BtnSystemMenu = 1,
        BtnMinimize = 2,
        BtnMaximize = 3,
        BtnClose = 4,
    };
    Q_ENUM(WindowTitleButton)

    explicit WindowTitle(QWidget *parent);
    /// Deletes the custom buttons with the bar.
    ~WindowTitle() override;

    /// The icon button's icon, and that of the window that holds the bar.
    void setAppIcon(const QIcon &icon);
    /// The title label's text, and the title of the window that holds the bar.
    void setAppTitle(const QString &title);

    /// Appends the button to the custom row, left of the system-menu button; the bar then owns it. A button that
    /// is already there, and null, are ignored.
    void addCustomButton(const QAbstractButton *button);
    /// Deletes the button, also one that was never added. Null is ignored.
    void removeCustomButton(const QAbstractButton *button);
    /// Deletes every custom button.
    void clearCustomButtons();
    /// The custom buttons that still exist, in the order they were added.
    QList<QAbstractButton *> customButtons() const;
    const vorel::HBoxLayout *customLayout() const;
    /// Null for a value outside the enumeration.
    QToolButton *windowTitleButton(vorel::WindowTitle::WindowTitleButton button) const;

    void setMinBtnBehavior(bool bEnable);
    void setMaxBtnBehavior(bool bEnable);
    void setCloseBtnBehavior(bool bEnable);
    bool minBtnBehavior();
    bool maxBtnBehavior();
    bool closeBtnBehavior();

Q_SIGNALS:
    void signalCloseApp();
    void signalSystemMenu();
    void signalMinBtnClicked();
    void signalMaxBtnClicked();

public Q_SLOTS:
    void minimizeWindow();
    /// Maximises a normal window and restores a maximised one. The maximise button runs it from the event loop,
    /// after its click has been delivered.
    void maxOrRestoreWindow();
    void closeWindow();
    /// Only emits signalSystemMenu().
    void displaySystemMenu();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    struct CustomButtons;

    void initTitle();
    ToolButton *makeButton(const char *szName, Qt::FocusPolicy ePolicy);
    QWidget *actedWindow() const;

    Label *m_pLabelTitle = nullptr;
    ToolButton *m_pBtnIcon = nullptr;
    ToolButton *m_pBtnMinimize = nullptr;
    ToolButton *m_pBtnMaximize = nullptr;
    ToolButton *m_pBtnClose = nullptr;
    ToolButton *m_pBtnSystemMenu = nullptr;
    TitleMenu *m_pTitleMenu = nullptr;
    HBoxLayout *m_pCustomLayout = nullptr;
    std::unique_ptr<CustomButtons> m_pCustomButtons;
    QMap<int, QToolButton *> m_mapButtons;
};

} // namespace vorel
