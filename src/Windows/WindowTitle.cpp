/*
 * A title bar with icon, caption, host buttons and the system menu, minimise, maximise and close
 * buttons. Each click leads to a method that acts on the window found by actedWindow() and then
 * emits a signal. The behaviour properties can switch off the action for minimise, maximise and
 * close, leaving just the signal for the host to act on. The object name of the maximise button
 * also records whether the bar has maximised the window, and mousePressEvent() relies on it.
 */
#include <vorel/Windows/WindowTitle.h>

#include "Common/GuardedWidgetList.h"

#include <vorel/Common/Placement.h>
#include <vorel/Common/ShareTools.h>
#include <vorel/Controls/Label.h>
#include <vorel/Controls/ToolButton.h>
#include <vorel/Layout/HBoxLayout.h>
#include <vorel/Layout/WidgetItem.h>
#include <vorel/Windows/TitleMenu.h>

#include <QMouseEvent>
#include <QPointer>
#include <QSpacerItem>

namespace vorel {
namespace {

constexpr int kTitleHeight = 35;
constexpr int kButtonSide = 24;
// The maximise button carries the first name while the window is normal and the second while it is
// maximised, so a style sheet can give each its own look.
const char *const g_szMaximizeName = "m_btnMaximize";
const char *const g_szRestoreName = "m_btnResore";
const char *const g_szMinBehavior = "minBtnBehavior";
const char *const g_szMaxBehavior = "maxBtnBehavior";
const char *const g_szCloseBehavior = "closeBtnBehavior";

} // namespace

// Keeps the header free of the list type, which is included in this source file.
struct WindowTitle::CustomButtons
{
    detail::GuardedWidgetList<QAbstractButton> list;
};

WindowTitle::WindowTitle(QWidget *parent)
    : FancyTitle(parent)
    , m_pLabelTitle(new Label(this))
    , m_pCustomButtons(std::make_unique<CustomButtons>())
{
    initTitle();
    // All three actions start switched on; a property that was never set would read as false.
    for (const char *szBehavior : {g_szMinBehavior, g_szMaxBehavior, g_szCloseBehavior})
        setProperty(szBehavior, true);
    // Double clicks are handled here, always as maximise or restore.
    SetOpenDoubleClickEnable(false);
}

WindowTitle::~WindowTitle()
{
    // Done in the destructor body, while the list and the layout that it needs still exist.
    clearCustomButtons();
}

void WindowTitle::initTitle()
{
    setFixedHeight(kTitleHeight);
    m_pLabelTitle->setObjectName("m_labelTitle");

    m_pBtnIcon = makeButton("m_btnIcon", Qt::NoFocus);
    m_pBtnMinimize = makeButton("m_btnMinimize", Qt::ClickFocus);
    m_pBtnMaximize = makeButton(g_szMaximizeName, Qt::ClickFocus);
    m_pBtnClose = makeButton("m_btnClose", Qt::ClickFocus);
    // The shortcut triggers the button's click, so Alt+F4 goes through closeWindow() and obeys the
    // close behaviour too.
    m_pBtnClose->setShortcut(Qt::ALT + Qt::Key_F4);
    m_pTitleMenu = new TitleMenu(this);
    m_pBtnSystemMenu = makeButton("m_btnSystemMenu", Qt::ClickFocus);
    m_mapButtons = {{BtnIcon, m_pBtnIcon},
                    {BtnSystemMenu, m_pBtnSystemMenu},
                    {BtnMinimize, m_pBtnMinimize},
                    {BtnMaximize, m_pBtnMaximize},
                    {BtnClose, m_pBtnClose}};

    auto *pLayout = new HBoxLayout(this);
    pLayout->setContentsMargins(4, 0, 4, 0);
    pLayout->setSpacing(10);
    pLayout->addWidget(m_pBtnIcon);
    pLayout->AddItem(new WidgetItem(m_pLabelTitle, Qt::AlignLeft), 0);
    pLayout->addSpacerItem(new QSpacerItem(5, 1, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto *pContainer = new QWidget(this);
    pLayout->addWidget(pContainer);

    // The stretch in front lets the container take all free width, so custom buttons grow leftwards.
    auto *pRow = new QHBoxLayout(pContainer);
    pRow->setContentsMargins(0, 0, 0, 0);
    pRow->setSpacing(6);
    pRow->addStretch();
    // Custom buttons have a layout of their own, so they stay left of the system menu button
    // however late they are added.
    m_pCustomLayout = new HBoxLayout;
    pRow->addLayout(m_pCustomLayout);
    pRow->addWidget(m_pBtnSystemMenu);
    // This gap sets the window buttons apart from the system menu and the custom buttons.
    pRow->addSpacerItem(new QSpacerItem(25, 1, QSizePolicy::Fixed, QSizePolicy::Minimum));
    pRow->addWidget(m_pBtnMinimize);
    pRow->addWidget(m_pBtnMaximize);
    pRow->addWidget(m_pBtnClose);

    connect(m_pBtnClose, &QToolButton::clicked, this, &WindowTitle::closeWindow);
    connect(m_pBtnMinimize, &QToolButton::clicked, this, &WindowTitle::minimizeWindow);
    connect(m_pBtnSystemMenu, &QToolButton::clicked, this, &WindowTitle::displaySystemMenu);
    // Queued, so the window is resized and the button renamed and restyled after its click
    // handling has returned.
    connect(m_pBtnMaximize, &QToolButton::clicked, this, &WindowTitle::maxOrRestoreWindow, Qt::QueuedConnection);
}

ToolButton *WindowTitle::makeButton(const char *szName, Qt::FocusPolicy ePolicy)
{
    auto *pButton = new ToolButton(this);
    pButton->setObjectName(szName);
    pButton->setFixedSize(kButtonSide, kButtonSide);
    pButton->setFocusPolicy(ePolicy);
    return pButton;
}

QWidget *WindowTitle::actedWindow() const
{
    // The result can be null, and the callers check for it before they use the window.
    return GetIndependentWindow(const_cast<WindowTitle *>(this), nullptr);
}

void WindowTitle::setAppIcon(const QIcon &icon)
{
    m_pBtnIcon->setIcon(icon);
    if (QWidget *pWindow = actedWindow())
        pWindow->setWindowIcon(icon);
}

void WindowTitle::setAppTitle(const QString &title)
{
    m_pLabelTitle->setText(title);
    if (QWidget *pWindow = actedWindow())
        pWindow->setWindowTitle(title);
}

void WindowTitle::addCustomButton(const QAbstractButton *button)
{
    auto *pButton = const_cast<QAbstractButton *>(button);
    // Adding the same button twice has no effect, so it appears once in both the list and the
    // layout.
    if (!pButton || m_pCustomButtons->list.contains(pButton))
        return;
    // From here on the bar owns the button: removeCustomButton() and clearCustomButtons() delete
    // it. The const in the signature does not mean that it stays untouched.
    m_pCustomButtons->list.append(pButton);
    m_pCustomLayout->addWidget(pButton);
}

void WindowTitle::removeCustomButton(const QAbstractButton *button)
{
    if (!button)
        return;
    m_pCustomButtons->list.removeOne(button);
    // The caller's pointer is dead after this call; the list entry has to go first.
    delete button;
}

void WindowTitle::clearCustomButtons()
{
    ShareTools::clearLayout(m_pCustomLayout);
    // The list is read after the layout has been cleared, so a button deleted in between has
    // dropped out and is not deleted twice.
    qDeleteAll(m_pCustomButtons->list.widgets());
    m_pCustomButtons->list.clear();
}

QList<QAbstractButton *> WindowTitle::customButtons() const
{
    return m_pCustomButtons->list.widgets();
}

const HBoxLayout *WindowTitle::customLayout() const
{
    return m_pCustomLayout;
}

QToolButton *WindowTitle::windowTitleButton(WindowTitleButton button) const
{
    return m_mapButtons.value(button, nullptr);
}

void WindowTitle::setMinBtnBehavior(bool bEnable)
{
    setProperty(g_szMinBehavior, bEnable);
}

void WindowTitle::setMaxBtnBehavior(bool bEnable)
{
    setProperty(g_szMaxBehavior, bEnable);
}

void WindowTitle::setCloseBtnBehavior(bool bEnable)
{
    setProperty(g_szCloseBehavior, bEnable);
}

bool WindowTitle::minBtnBehavior()
{
    return property(g_szMinBehavior).toBool();
}

bool WindowTitle::maxBtnBehavior()
{
    return property(g_szMaxBehavior).toBool();
}

bool WindowTitle::closeBtnBehavior()
{
    return property(g_szCloseBehavior).toBool();
}

void WindowTitle::minimizeWindow()
{
    // With the behaviour off, the signal is still sent and the host may minimise the window
    // itself. With it on but no window found, neither happens.
    if (minBtnBehavior()) {
        QWidget *pWindow = actedWindow();
        if (!pWindow)
            return;
        pWindow->showMinimized();
    }
    emit signalMinBtnClicked();
}

void WindowTitle::maxOrRestoreWindow()
{
    if (maxBtnBehavior()) {
        QWidget *pWindow = actedWindow();
        if (!pWindow)
            return;
        if (IsMaximized(pWindow)) {
            // The negative size asks for the geometry that was saved when the window was
            // maximised.
            ShowNormal(pWindow, QSize(-1, -1), true);
            m_pBtnMaximize->setObjectName(g_szMaximizeName);
        } else {
            ShowMaximized(pWindow);
            m_pBtnMaximize->setObjectName(g_szRestoreName);
        }
        // Qt does not match style rules again when an object name changes, so the new look needs
        // an explicit reload.
        ShareTools::reloadStyle(m_pBtnMaximize);
        m_pBtnMaximize->update();
    }
    emit signalMaxBtnClicked();
}

void WindowTitle::closeWindow()
{
    if (closeBtnBehavior()) {
        QWidget *pWindow = actedWindow();
        if (!pWindow)
            return;
        // Closing may delete the window, and the bar with it.
        const QPointer<WindowTitle> pSelf(this);
        pWindow->close();
        // The signal cannot be sent from a deleted bar, so in that case signalCloseApp is not
        // emitted.
        if (!pSelf)
            return;
    }
    emit signalCloseApp();
}

void WindowTitle::displaySystemMenu()
{
    emit signalSystemMenu();
}

void WindowTitle::mousePressEvent(QMouseEvent *event)
{
    // A window that this bar maximised stays where it is.
    if (m_pBtnMaximize->objectName() == g_szRestoreName) {
        // Skipping the base class keeps a drag from starting, and ignore() offers the press to the
        // parent widget.
        event->ignore();
        return;
    }
    FancyTitle::mousePressEvent(event);
}

void WindowTitle::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !actedWindow())
        return;
    // A handler of signalMaxBtnClicked, or of anything the resize sets off, could delete the bar
    // before the next emit.
    const QPointer<WindowTitle> pSelf(this);
    // Called directly, not through the queued connection, so the size has been dealt with when the
    // status signal goes out.
    maxOrRestoreWindow();
    if (pSelf)
        emit SignalWndSizeStatusChanged();
}

} // namespace vorel
