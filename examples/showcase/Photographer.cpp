#include "Photographer.h"

#include "MainWindow.h"
#include "Pages.h"
#include "Theme.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace showcase {
namespace {

constexpr int kSettleMs = 350;
constexpr int kSurroundings = 48;

int g_iWarnings = 0;

void countWarnings(QtMsgType type, const QMessageLogContext &, const QString &strMessage)
{
    // The offscreen platform announces each window-system feature that it lacks.
    if (type == QtDebugMsg || type == QtInfoMsg || strMessage.startsWith("This plugin does not support"))
        return;
    ++g_iWarnings;
    std::fprintf(stderr, "%s\n", qPrintable(strMessage));
}

void settle(int iMilliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(iMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

int depth(const QWidget *pWidget)
{
    return pWidget ? 1 + depth(pWidget->parentWidget()) : 0;
}

/// The visible windows beside the main one, each after the window that opened it.
QWidgetList otherWindows(const QWidget &mainWindow)
{
    QWidgetList windows;
    for (QWidget *pWindow : QApplication::topLevelWidgets()) {
        if (pWindow != &mainWindow && pWindow->isVisible())
            windows << pWindow;
    }
    const auto layer = [](const QWidget *pWindow) {
        return std::pair(pWindow->windowType() == Qt::Popup || pWindow->windowType() == Qt::ToolTip, depth(pWindow));
    };
    std::sort(windows.begin(), windows.end(), [&](QWidget *pA, QWidget *pB) { return layer(pA) < layer(pB); });
    return windows;
}

/// The windows as they lie over the main one, with a little of what surrounds them.
QPixmap compose(QWidget &mainWindow, const QWidgetList &windows)
{
    QRect area;
    for (const QWidget *pWindow : windows)
        area |= pWindow->geometry().marginsAdded(QMargins() + kSurroundings);

    QPixmap picture(area.size() * mainWindow.devicePixelRatioF());
    picture.setDevicePixelRatio(mainWindow.devicePixelRatioF());
    picture.fill(themeColor("sunken"));
    QPainter painter(&picture);
    for (QWidget *pWindow : QWidgetList{&mainWindow} + windows) {
        if (pWindow->isVisible())
            painter.drawPixmap(pWindow->geometry().topLeft() - area.topLeft(), pWindow->grab());
    }
    return picture;
}

void dismiss(const QWidgetList &windows)
{
    const QList<QPointer<QWidget>> guarded(windows.rbegin(), windows.rend());
    for (const QPointer<QWidget> &pWindow : guarded) {
        // Hiding ends exec() too, and unlike closing it is never refused and asks no questions.
        if (pWindow)
            pWindow->hide();
    }
}

} // namespace

Photographer::Photographer(const QString &strFolder)
    : m_folder(strFolder)
{
    qInstallMessageHandler(countWarnings);
    QApplication::setCursorFlashTime(0);
    // Out of the pictures, and out of the way of dialogs: when a modal one hides with the pointer over it, Qt asks
    // the X server about the frame that the window manager is tearing down, and warns of the error it gets back.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomLeft());
    m_folder.makeAbsolute();
    m_folder.mkpath(".");
}

void Photographer::shootPage(MainWindow &window, int iIndex)
{
    const QString &strName = allPages()[iIndex].strName;
    const Page *pPage = window.showPage(iIndex);
    settle(kSettleMs);
    save(window.grab(), strName);
    for (const Page::Scene &scene : pPage->scenes())
        shootScene(window, scene, strName + '-' + scene.strName);
}

int Photographer::finish() const
{
    std::printf("%d screenshots are in %s\n", m_iWritten, qPrintable(m_folder.path()));
    if (g_iWarnings > 0)
        std::fprintf(stderr, "There were %d warnings.\n", g_iWarnings);
    return g_iWarnings == 0 ? 0 : 1;
}

void Photographer::shootScene(QWidget &window, const Page::Scene &scene, const QString &strName)
{
    // The scene may block in exec(), so the picture is taken from a timer.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        QTimer::singleShot(kSettleMs, &loop, [&] {
            const QWidgetList windows = otherWindows(window);
            save(windows.isEmpty() ? window.grab() : compose(window, windows), strName);
            dismiss(windows);
            loop.quit();
        });
        scene.open();
    });
    loop.exec();
    window.show();
    window.activateWindow();
    settle(kSettleMs / 4);
}

void Photographer::save(const QPixmap &picture, const QString &strName)
{
    const QString strPath = m_folder.filePath(strName + ".png");
    if (picture.save(strPath))
        ++m_iWritten;
    else
        qWarning("Cannot write %s", qPrintable(strPath));
}

} // namespace showcase
