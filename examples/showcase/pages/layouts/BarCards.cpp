/*
 * Builds two layout cards: a wall of camera tiles with a dockable camera list, and a tool bar
 * whose buttons fold away as it narrows. Each card function fills the body widget it is given and
 * registers one named scene on the page. The scenes capture widget pointers by copy, because the
 * locals are gone once the card function returns.
 */
#include "Page.h"
#include "SampleData.h"

#include <vorel/Controls/ToolButton.h>
#include <vorel/Windows/Action.h>
#include <vorel/Windows/BuggyLayout.h>
#include <vorel/Windows/DockWidget.h>
#include <vorel/Windows/DockableWindow.h>

#include <QActionGroup>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QSlider>
#include <QVBoxLayout>

namespace showcase {

// Declared ahead of the unnamed namespace because makeCameraGrid() calls it, while the definition
// below keeps external linkage.
QLabel *makeVideoTile(int iCamera, QSize size);

namespace {

QWidget *makeCameraGrid()
{
    auto *pHost = new QWidget;
    auto *pGrid = new QGridLayout(pHost);
    pGrid->setContentsMargins(0, 0, 0, 0);
    pGrid->setSpacing(4);
    // Tiles 0 to 3 show cameras 6 to 9, row by row: i = 3 is camera 9 in row 1, column 1.
    for (int i = 0; i < 4; ++i)
        pGrid->addWidget(makeVideoTile(i + 6, QSize(128, 72)), i / 2, i % 2);
    return pHost;
}

struct ToolEntry
{
    const char *szIcon;
    const char *szText;
    bool bCheckable;
};

} // namespace

QLabel *makeVideoTile(int iCamera, QSize size)
{
    auto *pTile = new QLabel;
    pTile->setObjectName("videoTile");
    pTile->setPixmap(QPixmap::fromImage(cameraPicture(iCamera, size)));
    // Half the picture size is the floor, 64 x 36 for a 128 x 72 tile. Scaled contents then let
    // the picture stretch with the label instead of keeping its own size.
    pTile->setMinimumSize(size / 2);
    pTile->setScaledContents(true);
    return pTile;
}

void addDockCard(QWidget *pBody, Page *pPage)
{
    QWidget *pHost = makeCameraGrid();
    auto *pCameras = new QListWidget;
    pCameras->setObjectName("dockedCameras");
    for (int i = 0; i < 8; ++i)
        pCameras->addItem(new QListWidgetItem(showcaseIcon("windows/camera-tab"), cameraName(i)));
    pCameras->setCurrentRow(2);
    pCameras->setFixedWidth(150);
    auto *pFloatingNote = new QLabel("The camera list floats: drag it back beside the wall to dock it.");
    pFloatingNote->setObjectName("floatingNote");

    auto *pDockable = new vorel::DockableWindow(pBody);
    pDockable->SetDockWidget(pHost, pCameras, Qt::RightDockWidgetArea, pFloatingNote, "Cameras");

    auto *pLayout = new QVBoxLayout(pBody);
    pLayout->addWidget(pFloatingNote);
    pLayout->addWidget(pHost, 1);
    pLayout->addWidget(makeHint("Drag the camera list by its title to the other side, or off the wall to float it."));

    // The dock is looked up below the wall, so the search has to come after SetDockWidget().
    auto *pDock = pHost->findChild<vorel::DockWidget *>();
    pPage->addScene("floating-dock", [=] {
        // Float first: a floating dock is a window of its own, so move() then takes the screen
        // position worked out from the wall.
        pDock->setFloating(true);
        pDock->move(pHost->mapToGlobal(QPoint(40, 16)));
    });
}

void addFoldingBarCard(QWidget *pBody, Page *pPage)
{
    auto *pBar = new vorel::BuggyLayout;
    pBar->setFixedHeight(40);
    pBar->setSpace(4);
    auto *pStatus = new QLabel("Live view of " + cameraName(0));
    auto *pModes = new QActionGroup(pBar);

    const std::vector<ToolEntry> tools = {
        {"layouts/live", "Live", true},          {"layouts/playback", "Playback", true},
        {"layouts/snapshot", "Snapshot", false}, {"layouts/record", "Record", true},
        {"layouts/talk", "Talk", false},         {"layouts/zoom", "Zoom", true},
        {"layouts/ptz", "PTZ", false},           {"layouts/fullscreen", "Full screen", false},
        {"layouts/close-view", "Close", false},
    };
    for (const ToolEntry &tool : tools) {
        auto *pAction = new vorel::Action(showcaseIcon(tool.szIcon), tool.szText, pBar);
        pAction->setCheckable(tool.bCheckable);
        pAction->setToolTip(QString(tool.szText) + " on " + cameraName(0));
        auto *pButton = new vorel::ToolButton;
        pButton->setObjectName("barTool");
        pButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        pButton->setFixedSize(96, 30);
        pAction->SetLinkButton(pButton);
        pBar->addSpreadWidget(pButton);
        // The label is the connection's context object, so the connection ends with it. The lambda
        // reads the text from the action itself.
        QObject::connect(pAction, &QAction::triggered, pStatus,
                         [=] { pStatus->setText(pAction->text() + " on " + cameraName(0)); });
        // Only the first two table entries join the exclusive group, so Live and Playback must
        // stay at the top. Record and Zoom are checkable too, but toggle independently.
        if (pModes->actions().size() < 2)
            pModes->addAction(pAction);
        if (QString(tool.szText) == "Talk")
            pAction->setEnabled(false);
    }
    // setChecked() emits toggled but not triggered, so the status label keeps its initial text.
    pModes->actions().first()->setChecked(true);

    auto *pWidth = new QSlider(Qt::Horizontal);
    pWidth->setRange(120, 900);
    // Nine buttons of 96 pixels need 864 before any spacing. At 540 at most five fit (480), so
    // some are folded from the start; 900 has room for all nine.
    pWidth->setValue(540);
    // The slider got its value before the connection below exists, so the first width is applied
    // by hand.
    pBar->setFixedWidth(pWidth->value());
    QObject::connect(pWidth, &QSlider::valueChanged, pBar, &QWidget::setFixedWidth);

    auto *pControls = new QHBoxLayout;
    pControls->addWidget(new QLabel("Bar width"));
    pControls->addWidget(pWidth, 1);
    pControls->addSpacing(24);
    pControls->addWidget(pStatus, 1);

    auto *pLayout = new QVBoxLayout(pBody);
    pLayout->addWidget(pBar);
    pLayout->addLayout(pControls);
    pLayout->addWidget(makeHint("The tools that do not fit fold behind the arrow. Live and Playback exclude each "
                                "other; this camera has no speaker for Talk."));

    pPage->addScene("spread-menu", [=] { click(pBar->getSpreadBtn()); });
}

} // namespace showcase
