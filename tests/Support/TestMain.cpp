#include "Support/TestMain.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QTemporaryDir>

#include <ctime>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace support {
namespace {

QtMessageHandler g_testHandler = nullptr;

// The offscreen platform warns about each window-system feature that it lacks. That says nothing about our code.
void dropPlatformNotices(QtMsgType type, const QMessageLogContext &context, const QString &strMessage)
{
    if (!strMessage.startsWith("This plugin does not support"))
        g_testHandler(type, context, strMessage);
}

void pinEnvironment(const QString &strHome)
{
    for (const char *szName : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "TMPDIR"})
        qputenv(szName, QFile::encodeName(strHome));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char *szName : {"LANGUAGE", "QT_SCALE_FACTOR", "QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP"})
        qunsetenv(szName);
    qputenv("LC_ALL", "C.UTF-8");
    setTimeZone("UTC");
}

// When a modal window hides, Qt's xcb plugin walks the window tree under the real pointer. If the pointer lies on
// that window, the window manager is tearing down its frame at that moment, and Qt then reports a BadWindow
// error for it. The server starts with the pointer in the middle of the screen, where dialogs open, so it waits in
// the bottom left corner until a test moves it. Not the bottom right: toasts show there and stay while hovered.
void parkPointer()
{
    if (QGuiApplication::platformName() != "xcb")
        return;
    const QPoint corner = QGuiApplication::primaryScreen()->geometry().bottomLeft();
    QCursor::setPos(corner);
    if (QCursor::pos() != corner)
        qWarning("The pointer did not move out of the way of the windows.");
}

} // namespace

int runTest(int argc, char **argv, const std::function<std::unique_ptr<QObject>()> &makeTest)
{
    // Static, so that it outlives the library's singletons, which write their settings as they go.
    static const QTemporaryDir home;
    pinEnvironment(home.path());

    QApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    QApplication::setFont(QFont("DejaVu Sans", 9));
    parkPointer();
#ifdef __SANITIZE_ADDRESS__
    // The offscreen platform never frees its screen. A suppression by name would hide every leaked QObject.
    __lsan_ignore_object(QApplication::primaryScreen());
#endif

    const std::unique_ptr<QObject> pTest = makeTest();
    QTest::qInit(pTest.get(), argc, argv);
    g_testHandler = qInstallMessageHandler(dropPlatformNotices);
    const int iFailures = QTest::qRun();
    QTest::qCleanup();
    return iFailures;
}

void setTimeZone(const char *szZone)
{
    qputenv("TZ", szZone);
    tzset();
}

} // namespace support
