/*
 * Builds the showcase window: title, icon and About dialog first, then one tab for each entry of
 * allPages(). The tabs start as empty pages, and showPage calls an entry's fill function when its
 * page is needed. Tab index and entry index must stay equal, because showPage uses one number for
 * both.
 */
#include "MainWindow.h"

#include "Page.h"
#include "Pages.h"

#include <vorel/Windows/DialogAbout.h>
#include <vorel/Windows/TabWidget.h>
#include <vorel/Windows/WindowTitle.h>

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace showcase {
namespace {

vorel::DialogAbout *makeAbout(QObject *pParent)
{
    auto *pAbout = new vorel::DialogAbout(pParent);
    pAbout->SetNameValue("Halvex showcase");
    pAbout->SetVersionValue("1.0");
    pAbout->setConerText("Close");
    pAbout->SetBtn1Text("Licences");
    pAbout->SetBtn2Text("Website");
    pAbout->getIconLabel()->setPixmap(QPixmap(":/images/main/app@2x.png"));
    return pAbout;
}

} // namespace

MainWindow::MainWindow()
{
    setAppTitle("Halvex showcase");
    setAppIcon(QIcon(":/images/main/app.png"));
    setAboutDialog(makeAbout(this));
    resize(1360, 900);

    m_pTabs = new vorel::TabWidget;
    m_pTabs->setObjectName("showcaseWindow");
    auto *pLayout = new QVBoxLayout(getSetupUiWidget());
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pTabs);
    for (const PageEntry &entry : allPages())
        m_pTabs->addTab(new Page, entry.strTitle);
    // Connected after the tabs are added, so the first tab becoming current does not fill its
    // page; that waits for a call to showPage.
    connect(m_pTabs, &QTabWidget::currentChanged, this, &MainWindow::showPage);
}

// The index must be that of an existing tab, as the page is used without a null check.
Page *MainWindow::showPage(int iIndex)
{
    auto *pPage = static_cast<Page *>(m_pTabs->widget(iIndex));
    // An empty grid marks a page that has not been filled yet.
    if (pPage->grid()->isEmpty())
        allPages()[iIndex].fill(pPage);
    // When called directly, this may emit currentChanged and enter showPage again; by then the
    // grid is filled and the tab is current, so it stops there.
    m_pTabs->setCurrentIndex(iIndex);
    return pPage;
}

} // namespace showcase
