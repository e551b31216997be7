/*
 * Fills a tab widget with three sections that show frame and window widgets: displays, covers,
 * popups, a tile chooser, title bars, a full-screen panel, a splash screen and an About menu. Each
 * section is a Page of its own, and an add function fills each card in it. Scenes and openers are
 * registered on the outer page, so they call showSection() first to bring their tab forward. The
 * widgets in the scene lambdas are captured by pointer copy, as the lambdas outlive the functions
 * that create them.
 */
#include "Page.h"
#include "SampleData.h"

#include <vorel/Windows/CoverWidget.h>
#include <vorel/Windows/DialogAbout.h>
#include <vorel/Windows/DisplayWidget.h>
#include <vorel/Windows/Frame.h>
#include <vorel/Windows/FullScreenWidget.h>
#include <vorel/Windows/MenuStyleWidget.h>
#include <vorel/Windows/ScrollArea.h>
#include <vorel/Windows/SplashScreen.h>
#include <vorel/Windows/TitleWidget.h>
#include <vorel/Windows/WidgetChoosen.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace showcase {
namespace {

// All displays made by makeDisplay() start from a picture of this size, whatever size they are
// shown at.
constexpr QSize kFrameSize(640, 360);

// fScale is a percentage of the picture's resolution: 100 is full detail, 6 is visibly coarse.
vorel::DisplayWidget *makeDisplay(int iCamera, float fScale, QSize minimum)
{
    auto *pDisplay = new vorel::DisplayWidget(cameraPicture(iCamera, kFrameSize), fScale);
    pDisplay->setMinimumSize(minimum);
    return pDisplay;
}

QToolButton *makeTitleButton(const QString &strIcon, const QString &strTip)
{
    auto *pButton = new QToolButton;
    pButton->setObjectName("titleButton");
    // The icon name is the file name of a media resource, without its folder or extension.
    pButton->setIcon(QIcon(":/images/media/" + strIcon + ".png"));
    pButton->setToolTip(strTip);
    pButton->setFixedSize(26, 26);
    return pButton;
}

void addDisplays(QWidget *pBody)
{
    auto *pGrid = new QGridLayout(pBody);
    auto *pSharp = makeDisplay(1, 100, {200, 112});
    auto *pCoarse = makeDisplay(1, 6, {200, 112});
    // Starts empty; the slider's handler writes the text.
    auto *pCaption = makeHint("");
    auto *pScale = new QSlider(Qt::Horizontal);
    // Setting the range already lifts the slider's value from 0 to 2. No handler is connected yet,
    // so nothing else happens.
    pScale->setRange(2, 100);
    QObject::connect(pScale, &QSlider::valueChanged, pCoarse, [=](int iScale) {
        pCoarse->setScale(float(iScale));
        pCaption->setText(QString("Loading dock at %1 % of its resolution").arg(iScale));
    });
    // Set after the connection so that the handler runs once and writes the caption. It must
    // differ from the value the slider already has, 2, or valueChanged is not emitted and the
    // caption stays empty.
    pScale->setValue(6);
    pGrid->addWidget(pSharp, 0, 0);
    pGrid->addWidget(pCoarse, 0, 1);
    pGrid->addWidget(makeHint("Loading dock at full resolution"), 1, 0);
    pGrid->addWidget(pCaption, 1, 1);
    pGrid->addWidget(pScale, 2, 0, 1, 2);
    // Row 3 is empty and takes the spare height, which keeps the pictures and slider at the top.
    pGrid->setRowStretch(3, 1);
}

void addCover(QWidget *pBody)
{
    auto *pLayout = new QVBoxLayout(pBody);
    auto *pArea = new QWidget;
    auto *pStack = new QGridLayout(pArea);
    pStack->setContentsMargins(0, 0, 0, 0);
    auto *pList = new QListWidget;
    for (int i = 0; i < 8; ++i)
        pList->addItem(cameraName(i) + "  ·  " + cameraAddress(i));
    pList->setCurrentRow(2);
    auto *pCover = new vorel::CoverWidget;
    auto *pBusy = new QLabel("Importing cameras from Harbour warehouse…");
    pBusy->setObjectName("coverMessage");
    pBusy->setAlignment(Qt::AlignCenter);
    // All three share one grid cell and so overlap. Later children lie on top, so the order has to
    // be list, cover, message.
    pStack->addWidget(pList, 0, 0);
    pStack->addWidget(pCover, 0, 0);
    pStack->addWidget(pBusy, 0, 0);
    // The message lies above the cover, so mouse events pass through it to the cover, which does
    // the blocking.
    pBusy->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *pToggle = new QCheckBox("Busy: the cover blocks the list");
    // No signal is needed for the initial state: the cover and message are visible by default,
    // which matches the checked box.
    pToggle->setChecked(true);
    QObject::connect(pToggle, &QCheckBox::toggled, pCover, &QWidget::setVisible);
    // The message is a separate widget and not a child of the cover, so it has to be shown and
    // hidden alongside it.
    QObject::connect(pToggle, &QCheckBox::toggled, pBusy, &QWidget::setVisible);
    pLayout->addWidget(pArea, 1);
    pLayout->addWidget(pToggle);
}

// Used for the chooser's tiles: a framed picture with the camera's name centred below.
QWidget *makeCameraTile(int iCamera)
{
    auto *pTile = new vorel::Frame;
    pTile->setObjectName("cameraTile");
    auto *pLayout = new QVBoxLayout(pTile);
    pLayout->setContentsMargins(3, 3, 3, 3);
    pLayout->setSpacing(2);
    // The 320 x 180 picture and the 192 x 108 widget have the same 16:9 shape, so the picture is
    // not distorted.
    auto *pPicture = new vorel::DisplayWidget(cameraPicture(iCamera, {320, 180}));
    pPicture->setFixedSize(192, 108);
    auto *pName = new QLabel(cameraName(iCamera));
    pName->setObjectName("tileName");
    pName->setAlignment(Qt::AlignHCenter);
    pLayout->addWidget(pPicture, 0, Qt::AlignHCenter);
    pLayout->addWidget(pName);
    return pTile;
}

void addChooser(QWidget *pBody, Page *pSection, Page *pPage)
{
    auto *pLayout = new QVBoxLayout(pBody);
    auto *pChooser = new vorel::WidgetChoosen;
    QWidget *pOffline = nullptr;
    for (int i = 0; i < 9; ++i) {
        QWidget *pTile = makeCameraTile(i);
        pChooser->AddWidget(pTile);
        // Index 3 is the camera that the check box below calls Car park. Its tile is remembered so
        // that it can be hidden and shown later.
        if (i == 3)
            pOffline = pTile;
    }
    // The tile is added first and hidden through the chooser, not with its own hide(), so that the
    // chooser knows to skip it. The box below starts unchecked to match.
    pChooser->SetWidgetVisible(pOffline, false);
    auto *pShowOffline = new QCheckBox("Show offline cameras (Car park)");
    QObject::connect(pShowOffline, &QCheckBox::toggled, pChooser,
                     [=](bool bShow) { pChooser->SetWidgetVisible(pOffline, bShow); });
    pLayout->addWidget(pChooser);
    pLayout->addWidget(pShowOffline);
    pLayout->addWidget(makeHint("Five tiles at a time; the arrows slide by one position. Car park is hidden "
                                "from outside and skipped."));
    pLayout->addStretch();

    // The arrows are found as the chooser's push buttons, and the scene uses the second one. The
    // tiles hold only pictures and labels, so they add no buttons to this list.
    const QList<QPushButton *> arrows = pChooser->findChildren<QPushButton *>();
    pPage->addScene("chooser-paged", [=] {
        showSection(pSection);
        // Three clicks move the row on by three positions.
        for (int i = 0; i < 3; ++i)
            click(arrows.value(1));
    });
}

void addTitles(QWidget *pBody)
{
    auto *pLayout = new QVBoxLayout(pBody);
    // Builds one bar from a title and a list of icon names. The three bars differ only in these
    // two arguments, which lets their title placement be compared.
    const auto makeBar = [](const QString &strTitle, const QStringList &buttons) {
        auto *pBar = new vorel::TitleWidget;
        pBar->setObjectName("cardTitleBar");
        pBar->SetTitleIcon(QPixmap(":/images/base/camera.png"));
        pBar->SetTitle(strTitle);
        pBar->SetLayoutContentsMargins(8, 2, 4, 2);
        pBar->SetLayoutSpacing(6);
        // The icon name doubles as the button's tool tip.
        for (const QString &strButton : buttons)
            pBar->AddWidget(makeTitleButton(strButton, strButton));
        // The 26-pixel buttons and the 2-pixel margins above and below need 30, so they fit into
        // 32.
        pBar->setFixedHeight(32);
        return pBar;
    };
    pLayout->addWidget(makeBar("Loading dock · live", {"snapshot", "record", "zoom", "fullscreen", "close-window"}));
    pLayout->addWidget(makeBar("Main gate · playback 14:30", {"close-window"}));
    // Deliberately longer than the bar is likely to be, to show how a title is cut.
    auto *pLong = makeBar("Harbour warehouse · East fence · camera 12 · recording since 06:00 this morning",
                          {"record", "close-window"});
    pLayout->addWidget(pLong);
    pLayout->addWidget(makeHint("Each title stays in the middle of its whole bar, however many buttons sit on "
                                "the right. A title too long for the room is cut; its tool tip shows it all."));
    pLayout->addStretch();
}

void addFullScreen(QWidget *pBody, Page *pSection, Page *pPage)
{
    auto *pLayout = new QVBoxLayout(pBody);
    auto *pPanel = new vorel::FullScreenWidget;
    pPanel->setObjectName("fullScreenPanel");
    auto *pPanelLayout = new QVBoxLayout(pPanel);
    pPanelLayout->setContentsMargins(0, 0, 0, 0);
    pPanelLayout->setSpacing(0);
    // The display takes all the stretch, so in full screen the picture grows and the hint line
    // keeps its height.
    pPanelLayout->addWidget(makeDisplay(4, 100, {240, 135}), 1);
    auto *pHint = new QLabel("East fence · Esc leaves full screen");
    pHint->setObjectName("fullScreenHint");
    pPanelLayout->addWidget(pHint);
    pLayout->addWidget(pPanel, 1);

    QPushButton *pOpen = pPage->addOpener("full-screen", "Full screen", [=] {
        // The section is brought forward before the panel leaves its card.
        showSection(pSection);
        pPanel->EnterFullScreen();
    });
    pLayout->addWidget(pOpen, 0, Qt::AlignLeft);
    // The screenshots hide each window they took; this panel then goes back into its card.
    struct BackWhenHidden : QObject
    {
        using QObject::QObject;
        bool eventFilter(QObject *pWatched, QEvent *pEvent) override
        {
            // The cast relies on the filter being installed on the full-screen panel and on
            // nothing else.
            auto *pFullScreen = static_cast<vorel::FullScreenWidget *>(pWatched);
            // Hiding the panel in its normal state, for instance by switching tabs, is ignored.
            // The exit is queued so that it runs after the hide event has been dealt with and not
            // in the middle of it.
            if (pEvent->type() == QEvent::Hide && pFullScreen->IsFullScreen())
                QMetaObject::invokeMethod(pFullScreen, &vorel::FullScreenWidget::ExitFullScreen, Qt::QueuedConnection);
            // The filter only watches; false lets the panel handle every event as usual.
            return false;
        }
    };
    // The filter is a child of the panel and is deleted along with it.
    pPanel->installEventFilter(new BackWhenHidden(pPanel));
}

void addPopupAndScrollArea(QWidget *pBody, Page *pSection, Page *pPage)
{
    auto *pLayout = new QVBoxLayout(pBody);
    auto *pPopup = new vorel::MenuStyleWidget(pBody);
    pPopup->setObjectName("sitePopup");
    auto *pSites = new QWidget;
    auto *pSitesLayout = new QVBoxLayout(pSites);
    for (const QString &strSite : siteNames()) {
        auto *pSite = new QCheckBox(strSite);
        // All sites start ticked except one, so the popup shows both states.
        pSite->setChecked(strSite != "Airport cargo");
        pSitesLayout->addWidget(pSite);
    }
    pPopup->SetContentWidget(pSites);

    auto *pChoose = new QPushButton("Sites ▾");
    QObject::connect(pChoose, &QPushButton::clicked, pPopup, [=] {
        // The position is worked out on each click because the button may have moved since. The
        // popup opens 2 pixels below the button's lower left corner.
        pPopup->move(pChoose->mapToGlobal(QPoint(0, pChoose->height() + 2)));
        pPopup->show();
    });
    pPage->addScene("site-popup", [=] {
        showSection(pSection);
        // Goes through the button, so the scene takes the same path as a user's click.
        pChoose->click();
    });

    auto *pArea = new vorel::ScrollArea;
    auto *pList = new QWidget;
    auto *pListLayout = new QVBoxLayout(pList);
    for (int i = 0; i < 12; ++i) {
        auto *pRow = new QLabel(QString("%1   %2").arg(cameraAddress(i), cameraName(i)));
        pRow->setObjectName("scrollRow");
        pListLayout->addWidget(pRow);
    }
    // The content widget already has its layout and rows at this point; Qt's scroll area wants the
    // layout in place before setWidget().
    pArea->setWidget(pList);
    // Lets the list follow the width of the area. Its twelve rows need more than the minimum
    // height of 120, so there is something to scroll.
    pArea->setWidgetResizable(true);
    pArea->setMinimumHeight(120);

    pLayout->addWidget(pChoose, 0, Qt::AlignLeft);
    pLayout->addWidget(makeHint("The site list is a popup frame: a press outside closes it and goes no further."));
    pLayout->addWidget(pArea, 1);
}

void addStartAndAbout(QWidget *pBody, Page *pSection, Page *pPage)
{
    auto *pLayout = new QVBoxLayout(pBody);
    // Created once and reused each time the opener runs.
    auto *pSplash = new vorel::SplashScreen(pPage, QPixmap(":/images/frames/splash.png"));
    QPushButton *pShowSplash = pPage->addOpener("splash", "Splash screen", [=] {
        showSection(pSection);
        // Both texts are set before show(), so the screen appears complete.
        pSplash->SetMessageInfo("Loading the camera list of 6 sites…", Qt::AlignCenter, QColor("#97a3b6"));
        pSplash->SetVersionInfo("Version 4.2.1  ·  Licensed to Harbour Logistics");
        pSplash->show();
        // A click does not hide it: as in a real start, it goes once loading is done.
        QTimer::singleShot(2500, pSplash, &QWidget::hide);
    });

    auto *pMenu = new QMenu(pPage);
    // The About panel is itself a menu action: it is added to pMenu below and appears as the
    // menu's content.
    auto *pAbout = new vorel::DialogAbout(pMenu);
    pAbout->getIconLabel()->setPixmap(QPixmap(":/images/frames/app-icon.png"));
    pAbout->SetNameValue("Site Monitor");
    pAbout->SetBtn1Text("Licence");
    pAbout->SetBtn2Text("Check for updates");
    pAbout->setConerText("×");
    // The panel has no window of its own to close, so its corner button closes the menu around it.
    QObject::connect(pAbout, &vorel::DialogAbout::signalConerBtnClicked, pMenu, &QMenu::close);
    pMenu->addAction(pAbout);

    auto *pShowAbout = new QPushButton("About ▾");
    // popup() returns at once, unlike exec(), so a scene that clicks this button is not held up
    // while the menu is open.
    QObject::connect(pShowAbout, &QPushButton::clicked, pMenu,
                     [=] { pMenu->popup(pShowAbout->mapToGlobal(QPoint(0, pShowAbout->height() + 2))); });
    pPage->addScene("about", [=] {
        showSection(pSection);
        pShowAbout->click();
    });

    auto *pButtons = new QHBoxLayout;
    pButtons->addWidget(pShowSplash);
    pButtons->addWidget(pShowAbout);
    pButtons->addStretch();
    pLayout->addLayout(pButtons);
    pLayout->addWidget(makeHint("The splash screen stays through clicks while the client loads. The About "
                                "panel drops down from a menu; its line carries the library's build date."));
    pLayout->addStretch();
}

} // namespace

void addFrameCards(Page *pPage, int iRow)
{
    auto *pTabs = new QTabWidget;
    pTabs->setObjectName("sectionTabs");
    // The tabs span both columns, and the stretch below gives their row the spare height.
    pPage->grid()->addWidget(pTabs, iRow, 0, 1, 2);
    pPage->grid()->setRowStretch(iRow, 1);
    // Captures by reference because it is called only inside this function. The scene lambda
    // within it copies its pointers, as it lives on after the function.
    const auto addSection = [&](const QString &strName, const QString &strTitle) {
        auto *pSection = new Page;
        pTabs->addTab(pSection, strTitle);
        // The count includes the tab just added, so the first section gets no scene of its own; it
        // is the tab that shows by default.
        if (pTabs->count() > 1)
            pPage->addScene(strName, [=] { pTabs->setCurrentWidget(pSection); });
        return pSection;
    };

    Page *pFrames = addSection("frames", "Frames");
    addDisplays(pFrames->addCard("Display widget", 0, 0));
    addCover(pFrames->addCard("Cover", 0, 1));
    // Functions that register scenes or openers get both pages: the section to bring forward and
    // the outer page to register on.
    addPopupAndScrollArea(pFrames->addCard("Popup frame and scroll area", 0, 2), pFrames, pPage);

    Page *pChooser = addSection("chooser", "Widget chooser");
    addChooser(pChooser->addCard("Widget chooser", 0, 0), pChooser, pPage);

    Page *pTitles = addSection("titles", "Titles and start-up");
    addTitles(pTitles->addCard("Title widgets", 0, 0));
    addFullScreen(pTitles->addCard("Full-screen panel", 0, 1), pTitles, pPage);
    addStartAndAbout(pTitles->addCard("Splash screen and About panel", 0, 2), pTitles, pPage);
}

} // namespace showcase
