/*
 * Lays out three tab strips, a button with a menu, and the cards of addFrameCards. Each strip is a
 * TabScene that holds the tabs and a TabView that shows it; the builders insert the tabs first and
 * choose the current one last. closeOnRequest and reportInto attach the reactions to a scene, one
 * removing a tab on request and the other writing changes into a label. The vertical strip uses
 * neither of them.
 */
#include "Page.h"
#include "SampleData.h"

#include <vorel/Windows/PlaneMenu.h>
#include <vorel/Windows/TabScene.h>
#include <vorel/Windows/TabView.h>

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace showcase {
namespace {

QIcon cameraIcon()
{
    return QIcon(":/images/windows/camera-tab.png");
}

QIcon siteIcon()
{
    return QIcon(":/images/windows/site-tab.png");
}

vorel::TabView *makeStrip(vorel::TabScene *pScene, QWidget *pParent, QSize size)
{
    // The scene is created without a parent and belongs to nobody until this point. From here on
    // it is destroyed with the view.
    auto *pView = new vorel::TabView(pScene, pParent);
    pScene->setParent(pView);
    pView->setFixedSize(size);
    return pView;
}

// Closing a tab is the host's decision: these strips simply let it go.
void closeOnRequest(vorel::TabScene *pScene)
{
    QObject::connect(pScene, &vorel::TabScene::SignalTabAboutToClose, pScene, &vorel::TabScene::RemoveTab);
}

// Call this before SetCurrentIndex, so that the first selection can already reach the label. The
// label is the context object, so the connections end with it.
void reportInto(vorel::TabScene *pScene, QLabel *pStatus)
{
    QObject::connect(pScene, &vorel::TabScene::SignalCurrentChanged, pStatus,
                     [=](int iIndex) { pStatus->setText("Showing " + pScene->TabText(iIndex)); });
    QObject::connect(pScene, &vorel::TabScene::SignalDragOutTabBar, pStatus, [=] {
        // The handler takes no index, so the tab is named through the data of the drag instead of
        // by TabText.
        pStatus->setText(pScene->GetDragOutTabData().toString() + " was torn off into a window of its own");
    });
    QObject::connect(pScene, &vorel::TabScene::SignalTabDragAdded, pStatus,
                     [=](int iIndex) { pStatus->setText(pScene->TabText(iIndex) + " joined this strip"); });
}

vorel::TabView *addCameraStrip(QWidget *pBody)
{
    auto *pScene = new vorel::TabScene;
    // Position -1 appends, so the sites become tabs 0 and 1 and the ten cameras tabs 2 to 11. The
    // fixed indexes below rely on this order, and the sample list needs at least three sites.
    pScene->InsertTab(-1, siteIcon(), siteNames().at(2), "site:north", true);
    pScene->InsertTab(-1, siteIcon(), siteNames().at(0), "site:harbour", true);
    for (int i = 0; i < 10; ++i)
        pScene->InsertTab(-1, cameraIcon(), cameraName(i), "camera:" + cameraName(i), false);
    pScene->SetCloseBtnVisiable(0, false);
    pScene->SetCloseBtnVisiable(1, false);
    closeOnRequest(pScene);

    auto *pLayout = new QVBoxLayout(pBody);
    vorel::TabView *pView = makeStrip(pScene, pBody, {860, 55});
    auto *pStatus = new QLabel;
    reportInto(pScene, pStatus);
    pLayout->addWidget(pView);
    pLayout->addWidget(makeHint("The two sites are pinned. Drag a camera along the strip, into the strip below, or "
                                "out of it; the arrow lists every tab."));
    pLayout->addWidget(pStatus);
    pLayout->addStretch();
    // Starts on the first camera, behind the two pinned sites.
    pScene->SetCurrentIndex(2);
    return pView;
}

void addDropStrip(QWidget *pBody)
{
    auto *pScene = new vorel::TabScene;
    pScene->SetTabStyle(vorel::TabScene::TextOnly);
    // Takes the fourth and fifth site. A shorter list gives fewer tabs, not an error.
    for (const QString &strSite : siteNames().mid(3, 2))
        pScene->InsertTab(-1, QIcon(), strSite, "site:" + strSite, false);
    closeOnRequest(pScene);

    auto *pLayout = new QVBoxLayout(pBody);
    auto *pStatus = new QLabel;
    reportInto(pScene, pStatus);
    pLayout->addWidget(makeStrip(pScene, pBody, {420, 55}));
    pLayout->addWidget(makeHint("Text only. Drop a camera from the strip above here."));
    pLayout->addWidget(pStatus);
    pLayout->addStretch();
    pScene->SetCurrentIndex(0);
}

void addVerticalStrip(QWidget *pBody, Page *pPage)
{
    auto *pScene = new vorel::TabScene;
    pScene->SetLayoutDirect(vorel::TabScene::Vertical);
    pScene->SetTabStyle(vorel::TabScene::IconOnly);
    for (int i = 0; i < 4; ++i)
        pScene->InsertTab(-1, cameraIcon(), cameraName(i), "camera:" + cameraName(i), false);
    // The close buttons are addressed by tab index, so the tabs have to be in place first. No
    // handler for closing is connected to this scene.
    for (int i = 0; i < pScene->Count(); ++i)
        pScene->SetCloseBtnVisiable(i, false);

    auto *pMenu = new vorel::PlaneMenu(pBody);
    pMenu->addAction(cameraIcon(), "Open in a new window");
    pMenu->addAction("Take a snapshot");
    vorel::PlaneMenu *pLayouts = pMenu->addMenu("Show in layout");
    pLayouts->addAction("1 x 1");
    pLayouts->addAction("2 x 2");
    pMenu->addSeparator();
    pMenu->addAction("Close all cameras");

    auto *pButton = new QPushButton("Camera actions");
    // The menu opens with its corner at the lower left of the button, in screen coordinates.
    QObject::connect(pButton, &QPushButton::clicked, pMenu,
                     [=] { pMenu->popup(pButton->mapToGlobal(QPoint(0, pButton->height()))); });
    pPage->addScene("windows-plane-menu", [=] { click(pButton); });

    auto *pLayout = new QHBoxLayout(pBody);
    pLayout->addWidget(makeStrip(pScene, pBody, {60, 280}), 0, Qt::AlignTop);
    auto *pSide = new QVBoxLayout;
    pSide->addWidget(makeHint("A vertical strip shows icons only. Beside it, a menu whose whole look comes from "
                              "the style sheet."));
    pSide->addWidget(pButton, 0, Qt::AlignLeft);
    pSide->addStretch();
    pLayout->addLayout(pSide, 1);
    pScene->SetCurrentIndex(1);
}

} // namespace

// In pages/windows/FrameCards.cpp.
void addFrameCards(Page *pPage, int iRow);

void fillWindowsPage(Page *pPage)
{
    // The first strip spans both columns of row 0, the next two cards share row 1, and the frame
    // cards start at row 2. The view is kept for the last scene, which clicks 14 pixels from its
    // right edge: at a width of 860, that is the point (846, 20).
    vorel::TabView *pStrip = addCameraStrip(pPage->addCard("Tab strip", 0, 0, 1, 2));
    addDropStrip(pPage->addCard("Another strip", 1, 0));
    addVerticalStrip(pPage->addCard("Vertical strip and menu", 1, 1), pPage);
    addFrameCards(pPage, 2);

    // The arrow sits at the end of the strip.
    pPage->addScene("windows-tab-menu", [=] { click(pStrip->viewport(), {pStrip->width() - 14, 20}); });
}

} // namespace showcase
