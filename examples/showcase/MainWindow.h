#pragma once

#include <QTabWidget>

namespace showcase {

class Page;

/// The showcase's window. A page is filled when it is first shown.
class MainWindow : public QTabWidget
{
public:
    MainWindow();

    /// Brings a page of allPages() to the front.
    Page *showPage(int iIndex);
};

} // namespace showcase
