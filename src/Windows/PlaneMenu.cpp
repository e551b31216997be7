#include <vorel/Windows/PlaneMenu.h>

#include "Common/Platform/MenuShadow.h"

#include <QEvent>

namespace vorel {
namespace {

// The shadow belongs to the window class, which all popups of the process share: once is enough.
bool g_bShadowRemoved = false;
// Asking for the native window may send further events to the menu while the first one is handled.
bool g_bShadowCheckFree = true;

} // namespace

PlaneMenu::PlaneMenu(QWidget *parent)
    : QMenu(parent)
{
    Init();
}

PlaneMenu::PlaneMenu(const QString &title, QWidget *parent)
    : QMenu(title, parent)
{
    Init();
}

PlaneMenu::~PlaneMenu() = default;

void PlaneMenu::Init()
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName("Menu");
}

QAction *PlaneMenu::addMenu(PlaneMenu *menu)
{
    return QMenu::addMenu(menu);
}

PlaneMenu *PlaneMenu::addMenu(const QString &title)
{
    auto *pMenu = new PlaneMenu(title, this);
    addAction(pMenu->menuAction());
    return pMenu;
}

PlaneMenu *PlaneMenu::addMenu(const QIcon &icon, const QString &title)
{
    PlaneMenu *pMenu = addMenu(title);
    pMenu->setIcon(icon);
    return pMenu;
}

bool PlaneMenu::event(QEvent *pEvent)
{
    if (g_bShadowCheckFree) {
        g_bShadowCheckFree = false;
        if (pEvent->type() == QEvent::WinIdChange && !g_bShadowRemoved) {
            g_bShadowRemoved = true;
            detail::removeClassDropShadow(this);
        }
        g_bShadowCheckFree = true;
    }
    return QMenu::event(pEvent);
}

} // namespace vorel
