#pragma once

#include <vorel/Windows/ToolMainWindow.h>

class QTabWidget;

namespace showcase {

class Page;

/// The showcase's window: the library's frameless main window, with its title bar and About panel, holding a
/// tab for each page. A page is filled when it is first shown.
class MainWindow : public vorel::ToolMainWindow
{
public:
    MainWindow();

    /// Brings a page of allPages() to the front.
    Page *showPage(int iIndex);

private:
    QTabWidget *m_pTabs = nullptr;
};

} // namespace showcase
