/*
 * Builds a frameless tool window: a title bar on top, and below it a scroll area between a left
 * and a right slot. The host puts its content into the widget from getSetupUiWidget(), which sits
 * inside the scroll area. The title bar's system menu button leads by signal to onBtnSystemMenu(),
 * which opens a popup menu holding the about dialog's panel. initUi() runs once, from the
 * constructor, and the other methods rely on the objects it creates.
 */
#include <vorel/Windows/ToolMainWindow.h>

#include "Windows/FrameResizer.h"

#include <vorel/Common/ShareTools.h>
#include <vorel/Common/Widget.h>
#include <vorel/Windows/DialogAbout.h>
#include <vorel/Windows/PlaneMenu.h>
#include <vorel/Windows/ScrollArea.h>
#include <vorel/Windows/WindowTitle.h>

#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorel {
namespace {

// Without a native frame, the WindowTitle in the first row has to provide the caption and buttons.
constexpr Qt::WindowFlags kToolFlags =
    Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

/// Where the panel of the width drops down from the button: centred under it, 7 pixels further left, and
/// overlapping its bottom by 6 pixels, then shifted by the offsets.
QPoint aboutPosition(const QRect &button, int iPanelWidth, QPoint offset)
{
    // A 24x24 button at (100, 50) with a panel 200 wide and no offsets gives x = 100 + 12 - 100 -
    // 7 = 5 and y = 50 + 24 - 6 = 68.
    return {button.x() + offset.x() + button.width() / 2 - iPanelWidth / 2 - 7,
            button.y() + button.height() + offset.y() - 6};
}

} // namespace

ToolMainWindow::ToolMainWindow(QWidget *parent, Qt::WindowFlags flags)
    : MainWindow(parent, flags)
{
    initUi(this);
}

ToolMainWindow::~ToolMainWindow()
{
    delete m_pCentralWidget;
    // The window disposes of the dialog it accepted in setAboutDialog(). deleteLater() leaves the
    // deletion to the event loop.
    if (m_pAbout)
        m_pAbout->deleteLater();
}

void ToolMainWindow::initUi(QMainWindow *pWindow)
{
    pWindow->setWindowFlags(kToolFlags);
    pWindow->setObjectName("ToolMainWindow");
    pWindow->resize(400, 300);

    m_pCentralWidget = new Widget(pWindow);
    m_pCentralWidget->setObjectName("ToolMainWindow__centralWidget");
    m_pVerticalLayout = new QVBoxLayout(m_pCentralWidget);
    m_pVerticalLayout->setObjectName("verticalLayout");
    m_pVerticalLayout->setSpacing(0);
    m_pVerticalLayout->setContentsMargins(1, 1, 1, 1);
    m_pTitle = new WindowTitle(m_pCentralWidget);
    m_pTitle->setObjectName("winTitle");
    m_pVerticalLayout->addWidget(m_pTitle);

    m_pScrollArea = new ScrollArea(m_pCentralWidget);
    m_pScrollArea->setObjectName("ToolMainWindow__scrollArea");
    m_pScrollArea->setWidgetResizable(true);
    m_pFormWidget = new Widget;
    m_pFormWidget->setObjectName("ToolMainWindow__scrollAreaWidgetContents");
    // The form widget is created without a parent; setWidget() hands it to the scroll area, which
    // owns it from here on.
    m_pScrollArea->setWidget(m_pFormWidget);
    m_pScrollArea->verticalScrollBar()->setObjectName("ToolMainWindow__VerticalScrollBar");
    m_pScrollArea->horizontalScrollBar()->setObjectName("ToolMainWindow__HorizontalScrollBar");
    // The object names are set before this, so style rules that select by name can match when the
    // styles are reloaded.
    ShareTools::reloadStyle() << m_pScrollArea->horizontalScrollBar() << m_pScrollArea->verticalScrollBar()
                              << m_pScrollArea << m_pFormWidget << m_pCentralWidget << pWindow << m_pTitle;

    m_pMiddleRow = new QHBoxLayout;
    m_pLeftSlot = new QHBoxLayout;
    m_pRightSlot = new QHBoxLayout;
    m_pMiddleRow->addLayout(m_pLeftSlot);
    // The stretch of 1 gives the scroll area the spare width, while the slots on both sides take
    // what their widgets need.
    m_pMiddleRow->addWidget(m_pScrollArea, 1);
    m_pMiddleRow->addLayout(m_pRightSlot);
    m_pVerticalLayout->addLayout(m_pMiddleRow);
    pWindow->setCentralWidget(m_pCentralWidget);

    QStatusBar *pGrip = m_pResizer->grip();
    pGrip->show();
    pGrip->raise();

    // The menu has no parent widget; the unique_ptr alone owns it.
    m_pAboutMenu = std::make_unique<PlaneMenu>();
    m_pAboutMenu->clear();
    m_pAboutMenu->setObjectName("ToolMainWindow__aboutMenu");
    m_pAboutMenu->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    m_pAboutMenu->setAttribute(Qt::WA_TranslucentBackground);
    m_pAboutMenu->setFocusPolicy(Qt::NoFocus);

    // A direct connection runs the slot inside the emit, so the menu opens before the button's
    // click handler returns.
    connect(m_pTitle, &WindowTitle::signalSystemMenu, this, &ToolMainWindow::onBtnSystemMenu, Qt::DirectConnection);
}

QWidget *ToolMainWindow::getSetupUiWidget() const
{
    return m_pFormWidget;
}

void ToolMainWindow::setSpecialWidget(QWidget *widget, Qt::Alignment align)
{
    // The whole value is compared: AlignLeft combined with a vertical flag matches neither branch,
    // and the widget is then not placed.
    if (align == Qt::AlignLeft)
        m_pLeftSlot->addWidget(widget);
    else if (align == Qt::AlignRight)
        m_pRightSlot->addWidget(widget);
}

void ToolMainWindow::setAppIcon(const QIcon &icon)
{
    m_pTitle->setAppIcon(icon);
}

void ToolMainWindow::setAppTitle(const QString &title)
{
    m_pTitle->setAppTitle(title);
}

void ToolMainWindow::setAboutDialog(DialogAbout *about)
{
    // The first dialog stays until removeAboutDialog() is called. A dialog turned away here is not
    // taken over, so it remains the caller's to delete.
    if (!about || m_pAbout || !m_pAboutMenu->isEmpty())
        return;
    m_pAboutMenu->addAction(about);
    m_pAbout = about;
}

void ToolMainWindow::removeAboutDialog()
{
    m_pAboutMenu->clear();
    if (m_pAbout)
        m_pAbout->deleteLater();
    // Clearing the pointer at once lets setAboutDialog() accept a new dialog although the old one
    // may still await its deletion.
    m_pAbout.clear();
}

DialogAbout *ToolMainWindow::aboutDialog() const
{
    return m_pAbout;
}

PlaneMenu *ToolMainWindow::aboutMenu() const
{
    return m_pAboutMenu.get();
}

WindowTitle *ToolMainWindow::winTitle() const
{
    return m_pTitle;
}

int ToolMainWindow::getAboutXOffset() const
{
    return 0;
}

int ToolMainWindow::getAboutYOffset() const
{
    return 0;
}

void ToolMainWindow::resizeEvent(QResizeEvent *event)
{
    m_pResizer->placeGrip(true);
    MainWindow::resizeEvent(event);
}

void ToolMainWindow::onBtnSystemMenu()
{
    QToolButton *pButton = m_pTitle->windowTitleButton(WindowTitle::BtnSystemMenu);
    QWidget *pPanel = m_pAbout ? m_pAbout->getContentWidget() : nullptr;
    // The panel's width is needed for the position, so nothing opens without a panel, a menu entry
    // and a button to hang it from.
    if (m_pAboutMenu->isEmpty() || !pPanel || !pButton)
        return;
    // popup() expects screen coordinates, hence the mapping of the button's corner.
    const QRect button(pButton->mapToGlobal(QPoint(0, 0)), pButton->size());
    const int iPanelWidth = pPanel->width();
    m_pAboutMenu->popup(aboutPosition(button, iPanelWidth, {getAboutXOffset(), getAboutYOffset()}));
}

} // namespace vorel
