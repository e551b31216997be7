#include "Common/Platform/Platform.h"

#include <QGuiApplication>
#include <QThread>

#include <algorithm>
#include <memory>

#ifdef HALVEX_WITH_XKB
#include <X11/XKBlib.h>
#endif

namespace vorel::detail {
namespace {

#ifdef HALVEX_WITH_XKB
struct DisplayCloser
{
    void operator()(Display *pDisplay) const { XCloseDisplay(pDisplay); }
};

// A connection of our own to the display that the application uses; opened on the first question.
Display *keyboardDisplay()
{
    static const std::unique_ptr<Display, DisplayCloser> pDisplay(XOpenDisplay(nullptr));
    return pDisplay.get();
}

bool askXkb()
{
    Display *pDisplay = keyboardDisplay();
    XkbStateRec state = {};
    if (!pDisplay || XkbGetState(pDisplay, XkbUseCoreKbd, &state) != Success)
        return false;
    return (state.locked_mods & LockMask) != 0;
}
#endif

} // namespace

bool isCapsLockOn()
{
#ifdef HALVEX_WITH_XKB
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return askXkb();
#endif
    return false;
}

void sleepMilliseconds(int iMilliseconds)
{
    QThread::msleep(static_cast<unsigned long>(std::max(iMilliseconds, 0)));
}

} // namespace vorel::detail
