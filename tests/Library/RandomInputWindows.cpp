#include "RandomInputFill.h"

#include <vorel/Controls/Label.h>
#include <vorel/Controls/LineEdit.h>
#include <vorel/Controls/PushButton.h>
#include <vorel/Windows/BaseTitle.h>
#include <vorel/Windows/BuggyLayout.h>
#include <vorel/Windows/CoverWidget.h>
#include <vorel/Windows/CustomToolBox.h>
#include <vorel/Windows/DialogAbout.h>
#include <vorel/Windows/DisplayWidget.h>
#include <vorel/Windows/DockWidget.h>
#include <vorel/Windows/FancyTitle.h>
#include <vorel/Windows/Frame.h>
#include <vorel/Windows/FullScreenWidget.h>
#include <vorel/Windows/LanguageMenu.h>
#include <vorel/Windows/MainWindow.h>
#include <vorel/Windows/Menu.h>
#include <vorel/Windows/MenuBar.h>
#include <vorel/Windows/MenuStyleWidget.h>
#include <vorel/Windows/PlaneMenu.h>
#include <vorel/Windows/ScrollArea.h>
#include <vorel/Windows/SplashScreen.h>
#include <vorel/Windows/TabBar.h>
#include <vorel/Windows/TabScene.h>
#include <vorel/Windows/TabView.h>
#include <vorel/Windows/TabWidget.h>
#include <vorel/Windows/TitleLabel.h>
#include <vorel/Windows/TitleMenu.h>
#include <vorel/Windows/TitleWidget.h>
#include <vorel/Windows/ToolBox.h>
#include <vorel/Windows/ToolMainWindow.h>
#include <vorel/Windows/WidgetChoosen.h>
#include <vorel/Windows/WidgetMenu.h>
#include <vorel/Windows/WindowTitle.h>

#include <QPainter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

using namespace vorel;
using namespace randominput;

namespace {

QPixmap swatch(const QColor &color, const QSize &size = {16, 16})
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

QImage cameraFrame()
{
    QImage image(320, 180, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    QPainter painter(&image);
    painter.fillRect(40, 60, 120, 80, Qt::darkGreen);
    painter.drawText(image.rect(), Qt::AlignCenter, cameraName(0));
    return image;
}

/// A camera menu as an operator sees it: plain, checkable and disabled entries, a separator and a submenu.
void fillCameraMenu(QMenu *pMenu)
{
    pMenu->setTitle("Cameras");
    for (int i = 0; i < 4; ++i)
        pMenu->addAction(QIcon(swatch(Qt::blue)), cameraName(i));
    pMenu->addSeparator();
    QAction *pRecord = pMenu->addAction("Record all");
    pRecord->setCheckable(true);
    pMenu->addAction("Delete recordings")->setEnabled(false);
    QMenu *pSub = pMenu->addMenu("Loading bay");
    pSub->addAction(cameraName(6));
    pSub->addAction(cameraName(7));
}

void fillMenuBar(QMenuBar *pBar)
{
    fillCameraMenu(pBar->addMenu("Cameras"));
    QMenu *pView = pBar->addMenu("View");
    pView->addAction("Full screen");
    pView->addAction("Four-way split");
    pBar->addAction("Help");
}

Entry tabScene()
{
    return {"TabView", [](QWidget *pParent, bool bFilled) -> QWidget * {
                auto *pScene = new TabScene;
                auto *pView = new TabView(pScene, pParent);
                pScene->setParent(pView);
                if (bFilled) {
                    pScene->InsertTab(0, QIcon(swatch(Qt::red)), "Live", QVariant(0), true);
                    for (int i = 0; i < 9; ++i) {
                        const int iTab = pScene->AddTab(QIcon(swatch(Qt::green)), cameraName(i));
                        pScene->SetTabData(iTab, i + 1);
                        pScene->SetTabToolTip(iTab, cameraName(i));
                    }
                    pScene->SetCurrentIndex(2);
                    pScene->SetDragOutImage(swatch(Qt::gray, {60, 20}));
                }
                return pView;
            }};
}

const Registration windows({
    filledBy<BaseTitle>("BaseTitle",
                        [](BaseTitle *p) {
                            p->setTitle(cameraName(0));
                            p->setTitleIcon(QIcon(swatch(Qt::blue)));
                            p->addCustomButton(new PushButton("Snapshot"));
                            p->setOptionButtonShow(false);
                        }),
    filledBy<BuggyLayout>("BuggyLayout",
                          [](BuggyLayout *p) {
                              for (int i = 0; i < 8; ++i)
                                  p->addSpreadWidget(new PushButton(cameraName(i), p));
                              p->resize(220, 30);
                          }),
    plain<CoverWidget>("CoverWidget"),
    filledBy<CustomToolBox>("CustomToolBox",
                            [](CustomToolBox *p) {
                                p->AddItem(new Label(cameraName(0)), "Lobby");
                                p->AddItem(new LineEdit, QIcon(swatch(Qt::red)), "Car park & gate");
                                p->AddItem(new Label(cameraName(2)), "<b>Server room</b>");
                                p->SetExpandOrCollapseIndex(1, true);
                                p->SetItemEnabled(2, false);
                            }),
    {"DisplayWidget",
     [](QWidget *pParent, bool bFilled) -> QWidget * {
         auto *pDisplay = new DisplayWidget(pParent);
         if (bFilled) {
             pDisplay->setImage(cameraFrame());
             pDisplay->setScale(35);
         }
         return pDisplay;
     }},
    {"DockWidget",
     [](QWidget *pParent, bool bFilled) -> QWidget * {
         if (!bFilled)
             return new DockWidget(pParent);
         // A dock lives in a main window: that is where it can float and dock back.
         auto *pWindow = new MainWindow(pParent);
         pWindow->setCentralWidget(new Label(cameraName(0)));
         auto *pDock = new DockWidget(pWindow);
         pDock->SetWidget(new LineEdit);
         pDock->SetTitleWidget(new Label("Alarms", pWindow), "Alarms");
         pWindow->addDockWidget(Qt::LeftDockWidgetArea, pDock);
         return pWindow;
     }},
    filledBy<FancyTitle>("FancyTitle", [](FancyTitle *p) { p->SetOpenDoubleClickEnable(true); }),
    plain<Frame>("Frame"),
    {"FullScreenWidget",
     [](QWidget *pParent, bool bFilled) -> QWidget * {
         if (!bFilled)
             return new FullScreenWidget(pParent);
         // Full screen needs a place to come back to: a slot in a layout of the window.
         auto *pPlace = new QWidget(pParent);
         auto *pLayout = new QVBoxLayout(pPlace);
         auto *pPanel = new FullScreenWidget(pPlace);
         (new QVBoxLayout(pPanel))->addWidget(new Label(cameraName(1), pPanel));
         pLayout->addWidget(new Label(cameraName(0), pPlace));
         pLayout->addWidget(pPanel);
         return pPlace;
     }},
    filledBy<LanguageMenu>("LanguageMenu",
                           [](LanguageMenu *p) {
                               p->AddLanguageAction(swatch(Qt::darkBlue, {70, 14}));
                               p->AddLanguageAction(QIcon(swatch(Qt::red)), swatch(Qt::darkRed, {90, 14}));
                               p->addAction("System language");
                           }),
    filledBy<MainWindow>("MainWindow",
                         [](MainWindow *p) {
                             p->setWindowTitle("Surveillance client");
                             fillMenuBar(p->menuBar());
                             p->addToolBar("Playback")->addAction("Play");
                             p->setCentralWidget(new Label(cameraName(0)));
                             p->statusBar()->showMessage("4 cameras online");
                             p->setWindowAtrrib(true, true);
                         }),
    filledBy<Menu>("Menu", fillCameraMenu),
    filledBy<MenuBar>("MenuBar", fillMenuBar),
    filledBy<MenuStyleWidget>("MenuStyleWidget",
                              [](MenuStyleWidget *p) {
                                  for (int i = 0; i < 4; ++i)
                                      p->SetContentWidget(new PushButton(cameraName(i)));
                              }),
    filledBy<PlaneMenu>("PlaneMenu",
                        [](PlaneMenu *p) {
                            fillCameraMenu(p);
                            PlaneMenu *pSub = p->addMenu(QIcon(swatch(Qt::green)), "Presets");
                            pSub->addAction("Gate");
                            pSub->addMenu("Patrol")->addAction("Night round");
                        }),
    filledBy<ScrollArea>("ScrollArea",
                         [](ScrollArea *p) {
                             auto *pContent = new Label(cameraName(0));
                             pContent->setMinimumSize(1200, 900);
                             p->setWidget(pContent);
                         }),
    {"SplashScreen",
     [](QWidget *pParent, bool bFilled) -> QWidget * {
         if (!bFilled)
             return new SplashScreen(pParent);
         auto *pSplash = new SplashScreen(pParent, swatch(Qt::darkCyan, {480, 360}));
         pSplash->SetMessageInfo("Connecting to " + cameraName(3), Qt::AlignRight, Qt::white);
         pSplash->SetVersionInfo("Version 4.2 build 20261229");
         return pSplash;
     }},
    filledBy<TabBar>("TabBar",
                     [](TabBar *p) {
                         for (int i = 0; i < 6; ++i)
                             p->addTab(cameraName(i));
                         p->setTabsClosable(true);
                         p->setMovable(true);
                     }),
    tabScene(),
    filledBy<TabWidget>("TabWidget",
                        [](TabWidget *p) {
                            for (int i = 0; i < 4; ++i)
                                p->addTab(new Label(cameraName(i)), cameraName(i));
                            p->setTabsClosable(true);
                            p->setCurrentIndex(1);
                        }),
    filledBy<TitleLabel>("TitleLabel", [](TitleLabel *p) { p->SetTitleText(cameraName(3) + " - live view"); }),
    filledBy<TitleMenu>("TitleMenu",
                        [](TitleMenu *p) {
                            p->addAction("User manual");
                            p->addAction("Settings");
                            p->addSeparator();
                            p->addAction("About");
                        }),
    filledBy<TitleWidget>("TitleWidget",
                          [](TitleWidget *p) {
                              p->SetTitle(cameraName(2));
                              p->SetTitleIcon(swatch(Qt::blue));
                              p->AddWidget(new PushButton("Close"));
                          }),
    filledBy<ToolBox>("ToolBox",
                      [](ToolBox *p) {
                          for (int i = 0; i < 3; ++i)
                              p->addItem(new Label(cameraName(i)), cameraName(i));
                      }),
    filledBy<ToolMainWindow>("ToolMainWindow",
                             [](ToolMainWindow *p) {
                                 p->setAppTitle("Surveillance client");
                                 p->setAppIcon(QIcon(swatch(Qt::darkBlue)));
                                 (new QVBoxLayout(p->getSetupUiWidget()))->addWidget(new LineEdit);
                                 p->setSpecialWidget(new Label("Sites"), Qt::AlignLeft);
                                 auto *pAbout = new DialogAbout(p);
                                 pAbout->SetNameValue("Surveillance client");
                                 pAbout->SetVersionValue("4.2");
                                 p->setAboutDialog(pAbout);
                             }),
    filledBy<WidgetChoosen>("WidgetChoosen",
                            [](WidgetChoosen *p) {
                                QList<QWidget *> cells;
                                for (int i = 0; i < 8; ++i) {
                                    cells << new PushButton(cameraName(i));
                                    p->AddWidget(cells.last());
                                }
                                p->SetWidgetVisible(cells.at(2), false);
                            }),
    filledBy<WidgetMenu>("WidgetMenu",
                         [](WidgetMenu *p) {
                             auto *pLayout = new QVBoxLayout(p);
                             pLayout->addWidget(new LineEdit(p));
                             pLayout->addWidget(new PushButton("Apply", p));
                         }),
    filledBy<WindowTitle>("WindowTitle",
                          [](WindowTitle *p) {
                              p->setAppTitle("Surveillance client");
                              p->setAppIcon(QIcon(swatch(Qt::darkBlue)));
                              p->addCustomButton(new PushButton("Alarms"));
                          }),
});

} // namespace
