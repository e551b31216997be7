/*
 * Fills a page with cards that show layout widgets holding sample cameras and sites: wrapping
 * chips, centred titles, a splitter that folds and an accordion, with two more cards added by
 * functions defined elsewhere. Most cards are built once and then left to their layouts. The
 * splitter and the accordion need this host to connect signals back to them: one has to be told
 * when its lower pane folds or reopens, the other leaves opening and closing to the host. The
 * splitter's handle is passed back to the page so that a scene can click it.
 */
#include "Page.h"
#include "SampleData.h"

#include <vorel/Common/Widget.h>
#include <vorel/Layout/FlowLayout.h>
#include <vorel/Layout/HBoxLayout.h>
#include <vorel/Layout/Splitter.h>
#include <vorel/Layout/SplitterHandle.h>
#include <vorel/Layout/WidgetItem.h>
#include <vorel/Windows/CustomToolBox.h>

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace showcase {

// In pages/layouts/BarCards.cpp.
QLabel *makeVideoTile(int iCamera, QSize size);
void addDockCard(QWidget *pBody, Page *pPage);
void addFoldingBarCard(QWidget *pBody, Page *pPage);

namespace {

void addFlowCard(QWidget *pBody)
{
    auto *pChips = new QWidget;
    auto *pFlow = new vorel::FlowLayout(pChips, 0, 6, 6);
    for (int i = 0; i < 14; ++i) {
        auto *pChip = new QPushButton(showcaseIcon("windows/camera-tab"), cameraName(i));
        pChip->setObjectName("cameraChip");
        pChip->setCheckable(true);
        // Checks chips 1, 5, 9 and 13.
        pChip->setChecked(i % 4 == 1);
        // The hint below names the offline camera in words, so it has to change together with this
        // index.
        pChip->setEnabled(i != 6);
        pFlow->addWidget(pChip);
    }

    auto *pLayout = new QVBoxLayout(pBody);
    pLayout->addWidget(pChips);
    pLayout->addWidget(makeHint("The cameras of the wall, as chips that wrap like words: a narrower window gives more "
                                "lines. Cold store is offline."));
    pLayout->addStretch();
}

// A title bar with buttons on its right only; `bWholeBar` centres the title on the bar, not on what is left of it.
QWidget *makeTitleBar(const QString &strTitle, bool bWholeBar)
{
    auto *pBar = new QFrame;
    pBar->setObjectName("titleBar");
    auto *pLayout = new vorel::HBoxLayout(pBar);
    pLayout->SetLayoutContentsMargins(8, 2, 4, 2);
    pLayout->SetLayoutSpacing(4);

    auto *pIcon = new QLabel;
    pIcon->setPixmap(showcaseIcon("windows/site-tab").pixmap(16, 16));
    pLayout->AddWidget(pIcon);
    // A bare layout item does not adopt its widget, so the title is the bar's child from the start.
    auto *pTitle = new QLabel(strTitle, pBar);
    pTitle->setObjectName("barTitle");
    // The two branches differ in more than alignment: the first puts a layout item of the
    // library's own around the title, the second uses Qt's ordinary addWidget(), which centres
    // within the title's share of the row.
    if (bWholeBar)
        pLayout->AddItem(new vorel::WidgetItem(pTitle, Qt::AlignHCenter), 1);
    else
        pLayout->addWidget(pTitle, 1, Qt::AlignHCenter);

    QToolButton *pFirst = nullptr;
    for (const char *szIcon : {"layouts/snapshot", "layouts/fullscreen", "layouts/close-view"}) {
        auto *pButton = new QToolButton;
        pButton->setIcon(showcaseIcon(szIcon));
        pButton->setFixedSize(26, 26);
        pLayout->AddWidget(pButton);
        // Keeps the first button and ignores the later ones, as an anchor for the badge.
        pFirst = pFirst ? pFirst : pButton;
    }
    auto *pBadge = new QLabel("REC");
    pBadge->setObjectName("recordingBadge");
    // Placed relative to a widget and not by index, so adding items at the left of the bar does
    // not disturb it.
    pLayout->InsertWidget(pFirst, pBadge, 0, Qt::AlignVCenter);
    return pBar;
}

// Both bars carry the same text and the same buttons, so any shift between the titles comes from
// the centring alone.
void addTitleCard(QWidget *pBody)
{
    auto *pLayout = new QVBoxLayout(pBody);
    pLayout->addWidget(makeTitleBar("Loading dock", true));
    pLayout->addWidget(makeHint("Centred on the whole bar, whatever stands beside it."));
    pLayout->addWidget(makeTitleBar("Loading dock", false));
    pLayout->addWidget(makeHint("For comparison, a plain layout centres the title on the room the buttons leave."));
    pLayout->addStretch();
}

QWidget *makeVideoWall()
{
    auto *pWall = new QWidget;
    pWall->setObjectName("videoWall");
    auto *pGrid = new QGridLayout(pWall);
    pGrid->setContentsMargins(0, 0, 0, 4);
    pGrid->setSpacing(4);
    // Fills row by row, three to a row: tile 4 goes to row 4 / 3 = 1, column 4 % 3 = 1.
    for (int i = 0; i < 6; ++i)
        pGrid->addWidget(makeVideoTile(i, QSize(150, 84)), i / 3, i % 3);
    return pWall;
}

QTreeWidget *makeDeviceTree()
{
    auto *pTree = new QTreeWidget;
    pTree->setHeaderLabels({"Device", "Address"});
    pTree->setRootIsDecorated(true);
    int iCamera = 0;
    for (const QString &strSite : siteNames().mid(0, 3)) {
        // Constructing an item with a parent also inserts it, so no separate add call is needed
        // and the tree owns it.
        auto *pSite = new QTreeWidgetItem(pTree, {strSite});
        pSite->setIcon(0, showcaseIcon("windows/site-tab"));
        for (int i = 0; i < 2; ++i, ++iCamera) {
            auto *pCamera = new QTreeWidgetItem(pSite, {cameraName(iCamera), cameraAddress(iCamera)});
            pCamera->setIcon(0, showcaseIcon("windows/camera-tab"));
        }
    }
    // Expands the items present at this moment, so it has to come after the loop.
    pTree->expandAll();
    pTree->setColumnWidth(0, 200);
    return pTree;
}

vorel::SplitterHandle *addSplitterCard(QWidget *pBody)
{
    auto *pSplitter = new vorel::Splitter(Qt::Vertical);
    pSplitter->setHandleWidth(16);
    pSplitter->addWidget(makeVideoWall());
    // The library's widget and not a plain QWidget, because its signal for a height of zero is
    // what reports the fold.
    auto *pDevices = new vorel::Widget;
    auto *pDevicesLayout = new QVBoxLayout(pDevices);
    pDevicesLayout->setContentsMargins(0, 4, 0, 0);
    pDevicesLayout->addWidget(makeDeviceTree());
    pSplitter->addWidget(pDevices);
    // Qt scales these to the height it has, so they act as a ratio of 250 to 160. They are set
    // after both panes are in.
    pSplitter->setSizes({250, 160});

    // A drag of the handle to the bottom folds the list too; the button is told so, and told when it reopens.
    QObject::connect(pDevices, &vorel::Widget::signalHeightIsZero, pSplitter,
                     [=] { pSplitter->onBottomHeightZero(true); });
    QObject::connect(pSplitter, &QSplitter::splitterMoved, pSplitter, [=] {
        // Dragged up to 40 pixels, the lower pane counts as open again. At 0 nothing is done here,
        // since the connection above reports that case.
        if (pSplitter->sizes().value(1) > 0)
            pSplitter->onBottomHeightZero(false);
    });

    auto *pLayout = new QVBoxLayout(pBody);
    pLayout->addWidget(pSplitter, 1);
    pLayout->addWidget(makeHint("The button on the handle folds the device list away and brings it back at its "
                                "former height."));
    // Handle 1 lies between the two panes; handle 0, before the first pane, is hidden by Qt. The
    // cast gives null for a handle of another type, and the scene uses the result without a test.
    return qobject_cast<vorel::SplitterHandle *>(pSplitter->handle(1));
}

// Lists the cameras from `iFirstCamera` up to, but not including, `iFirstCamera + nCameras`.
QWidget *makeSitePage(int iFirstCamera, int nCameras)
{
    auto *pPage = new QWidget;
    pPage->setObjectName("sitePage");
    auto *pLayout = new QVBoxLayout(pPage);
    pLayout->setContentsMargins(12, 4, 6, 6);
    pLayout->setSpacing(2);
    for (int i = iFirstCamera; i < iFirstCamera + nCameras; ++i) {
        auto *pCamera = new QLabel(cameraName(i) + "   " + cameraAddress(i));
        pCamera->setObjectName("siteCamera");
        pLayout->addWidget(pCamera);
    }
    return pPage;
}

// The click handler passes on the opposite of the state it is given, so a click on an open site
// closes it and other sites stay as they are.
void addAccordionCard(QWidget *pBody)
{
    auto *pBox = new vorel::CustomToolBox;
    const QStringList sites = siteNames();
    // at() does not allow a missing index, so there must be at least five site names.
    for (int i = 0; i < 5; ++i)
        pBox->AddItem(makeSitePage(i * 3, 4), showcaseIcon("windows/site-tab"), sites.at(i));
    // The text and the disabled state are set separately and must name the same index.
    pBox->SetItemText(3, sites.at(3) + " (offline)");
    pBox->SetItemEnabled(3, false);
    pBox->SetItemToolTip(0, "Four recorders, twelve cameras");

    // The box only reports the click; opening and closing is this host's choice.
    QObject::connect(pBox, qOverload<int, bool>(&vorel::CustomToolBox::SignalClickedItem), pBox,
                     [=](int iIndex, bool bExpanded) { pBox->SetExpandOrCollapseIndex(iIndex, !bExpanded); });
    // Opened by direct calls, without a click. Sites 1 and 3 are not opened here.
    pBox->SetExpandOrCollapseIndex(0, true);
    pBox->SetExpandOrCollapseIndex(2, true);
    pBox->SetExpandOrCollapseIndex(4, true);

    auto *pLayout = new QVBoxLayout(pBody);
    pLayout->addWidget(pBox);
    pLayout->addWidget(makeHint("Any number of sites may be open at once; a click on a header opens or closes it."));
    pLayout->addStretch();
}

} // namespace

void fillLayoutsPage(Page *pPage)
{
    addFlowCard(pPage->addCard("Flow layout", 0, 0));
    addTitleCard(pPage->addCard("Centred titles", 0, 1));
    addAccordionCard(pPage->addCard("Accordion tool box", 0, 2, 2, 1));
    vorel::SplitterHandle *pHandle = addSplitterCard(pPage->addCard("Folding splitter", 1, 0));
    // The centre is worked out when the scene runs, because the handle gets its real size only
    // when the page is laid out. The click goes to the handle itself, so the scene folds the list
    // as a user would.
    pPage->addScene("folded-splitter", [=] { click(pHandle, pHandle->rect().center()); });
    addDockCard(pPage->addCard("Dock widgets", 1, 1), pPage);
    addFoldingBarCard(pPage->addCard("Folding tool bar", 2, 0, 1, 3), pPage);
    // Row 1 holds the splitter and takes the spare height. The accordion reaches into it from row
    // 0, and equal stretches share out the width among the three columns.
    pPage->grid()->setRowStretch(1, 1);
    for (int iColumn = 0; iColumn < 3; ++iColumn)
        pPage->grid()->setColumnStretch(iColumn, 1);
}

} // namespace showcase
