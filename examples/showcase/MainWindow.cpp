#include "MainWindow.h"

#include "Page.h"
#include "Pages.h"

#include <QGridLayout>

namespace showcase {

MainWindow::MainWindow()
{
    setObjectName("showcaseWindow");
    setWindowTitle("Halvex showcase");
    resize(1360, 860);
    for (const PageEntry &entry : allPages())
        addTab(new Page, entry.strTitle);
    connect(this, &QTabWidget::currentChanged, this, &MainWindow::showPage);
}

Page *MainWindow::showPage(int iIndex)
{
    auto *pPage = static_cast<Page *>(widget(iIndex));
    if (pPage->grid()->isEmpty())
        allPages()[iIndex].fill(pPage);
    setCurrentIndex(iIndex);
    return pPage;
}

} // namespace showcase
