/*
 * A main window that can lay a cover over its content and lets the user drag its frame. The cover
 * is a child outside any layout, so resizeEvent() keeps its size and enableCover() only has to
 * place, raise and show it. AutoCoverIt covers the window for the length of a scope.
 */
#include <vorel/Windows/MainWindow.h>

#include "Windows/FrameResizer.h"

#include <vorel/Windows/CoverWidget.h>

#include <QCoreApplication>
#include <QResizeEvent>
#include <QStatusBar>

namespace vorel {

MainWindow::MainWindow(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , m_pCover(new CoverWidget(this))
    , m_pResizer(std::make_unique<detail::FrameResizer>(this))
{
    m_pCover->setObjectName("MainWindow__CoverWidget");
    m_pCover->hide();
    m_pCover->lower();
    // Only the tool window shows the grip.
    m_pResizer->grip()->hide();
}

MainWindow::~MainWindow() = default;

bool MainWindow::covered() const
{
    return m_bCovered;
}

void MainWindow::setCover(bool coverIt)
{
    if (coverIt)
        enableCover();
    else
        disableCover();
}

void MainWindow::enableCover()
{
    m_pCover->show();
    m_pCover->move(0, 0);
    // Children created or raised since the last call would otherwise lie above the cover.
    m_pCover->raise();
    // A flag, not a count: one disableCover() ends any number of enableCover() calls.
    m_bCovered = true;
}

void MainWindow::disableCover()
{
    m_pCover->hide();
    m_pCover->lower();
    m_bCovered = false;
}

void MainWindow::setWindowAtrrib(bool move, bool resize)
{
    m_pResizer->setMovingEnabled(move);
    m_pResizer->setResizingEnabled(resize);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    // Done even while the cover is hidden, so that it already has the right size when it is next
    // shown.
    m_pCover->resize(event->size());
    if (m_bCovered)
        m_pCover->move(0, 0);
    QMainWindow::resizeEvent(event);
}

MainWindow::AutoCoverIt::AutoCoverIt(MainWindow *window, bool processEvents)
    : m_pWindow(window)
    , m_bProcessEvents(processEvents)
{
    if (!m_pWindow)
        return;
    m_pWindow->enableCover();
    // Lets the cover appear before the work in the scope begins. Other pending events run here
    // too, so callers must expect their handlers to be entered.
    if (m_bProcessEvents)
        QCoreApplication::processEvents();
}

// Takes nothing over, so the copy has no window and its destructor leaves the cover alone.
MainWindow::AutoCoverIt::AutoCoverIt(const AutoCoverIt &) {}

MainWindow::AutoCoverIt &MainWindow::AutoCoverIt::operator=(const AutoCoverIt &other) = default;

MainWindow::AutoCoverIt::~AutoCoverIt()
{
    if (!m_pWindow)
        return;
    m_pWindow->disableCover();
    if (m_bProcessEvents)
        QCoreApplication::processEvents();
    m_pWindow.clear();
}

} // namespace vorel
