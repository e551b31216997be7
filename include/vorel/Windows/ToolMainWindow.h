#pragma once

#include <vorel/Windows/MainWindow.h>

class QHBoxLayout;
class QIcon;
class QStatusBar;
class QVBoxLayout;

namespace vorel {

class DialogAbout;
class PlaneMenu;
class ScrollArea;
class Widget;
class WindowTitle;

/// A complete frameless tool window: the vorel::WindowTitle bar on top, a scroll area for the host's form in the
/// middle with a slot for further widgets on either side, a small size grip in the bottom-right corner, and an
/// About panel that drops down from the title's system-menu button.
///
/// The window flags are always frameless with minimise and maximise hints, whatever the constructor is given;
/// they carry no Qt::Window, so a ToolMainWindow with a parent is a child widget whose title acts on the window
/// that holds it. Style-sheet hooks: "ToolMainWindow", "ToolMainWindow__centralWidget", "winTitle",
/// "ToolMainWindow__scrollArea" with its bars "ToolMainWindow__VerticalScrollBar" and
/// "ToolMainWindow__HorizontalScrollBar", "ToolMainWindow__scrollAreaWidgetContents" (the form),
/// "ToolMainWindow__Statusbar" (the grip) and "ToolMainWindow__aboutMenu".
class HALVEX_EXPORT ToolMainWindow : public MainWindow
{
    Q_OBJECT

public:
    /// 400 × 300.
    explicit ToolMainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    /// Deletes the About panel later, and the About menu now.
    ~ToolMainWindow() override;

    /// Where the host builds its form.
    QWidget *getSetupUiWidget() const;
    /// Exactly Qt::AlignLeft or Qt::AlignRight puts the widget into that side's slot; any other value, also a
    /// combination, does nothing.
    void setSpecialWidget(QWidget *widget, Qt::Alignment align);
    void setAppIcon(const QIcon &icon);
    void setAppTitle(const QString &title);

    /// Only while no panel is set: the panel then drops down from the system-menu button. Null is ignored. To
    /// replace a panel, remove it first.
    void setAboutDialog(vorel::DialogAbout *about);
    /// Empties the About menu and deletes the panel later.
    void removeAboutDialog();
    /// Null when none is set or the panel was deleted.
    vorel::DialogAbout *aboutDialog() const;
    vorel::PlaneMenu *aboutMenu() const;
    vorel::WindowTitle *winTitle() const;

    /// How far right of and below its place centred under the button the About panel drops down; 0 here.
    virtual int getAboutXOffset() const;
    virtual int getAboutYOffset() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private Q_SLOTS:
    void onBtnSystemMenu();

private:
    void initUi(QMainWindow *pWindow);

    Widget *m_pCentralWidget = nullptr;
    QVBoxLayout *m_pVerticalLayout = nullptr;
    WindowTitle *m_pTitle = nullptr;
    ScrollArea *m_pScrollArea = nullptr;
    Widget *m_pFormWidget = nullptr;
    QHBoxLayout *m_pMiddleRow = nullptr;
    QHBoxLayout *m_pLeftSlot = nullptr;
    QHBoxLayout *m_pRightSlot = nullptr;
    QPointer<DialogAbout> m_pAbout;
    std::unique_ptr<PlaneMenu> m_pAboutMenu;
};

} // namespace vorel
