#include "Support/TestMain.h"

#include <vorel/Common/ShareTools.h>

#include <X11/XKBlib.h>

#include <memory>

namespace {

struct DisplayCloser
{
    void operator()(Display *pDisplay) const { XCloseDisplay(pDisplay); }
};

// Locks or unlocks Caps Lock on the X server as a keyboard would.
void lockCaps(Display *pDisplay, bool bOn)
{
    XkbLockModifiers(pDisplay, XkbUseCoreKbd, LockMask, bOn ? LockMask : 0);
    XSync(pDisplay, False);
}

} // namespace

class CapsLockTest : public QObject
{
    Q_OBJECT

private slots:
    void followsTheServersCapsLock();
};

void CapsLockTest::followsTheServersCapsLock()
{
    QCOMPARE(QGuiApplication::platformName(), "xcb");
    const std::unique_ptr<Display, DisplayCloser> pDisplay(XOpenDisplay(nullptr));
    QVERIFY(pDisplay);

    lockCaps(pDisplay.get(), true);
    QVERIFY(ShareTools::capsOn());
    lockCaps(pDisplay.get(), false);
    QVERIFY(!ShareTools::capsOn());
}

HALVEX_TEST_MAIN(CapsLockTest)
#include "CapsLockTest.moc"
