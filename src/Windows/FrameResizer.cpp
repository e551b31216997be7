/*
 * Builds the resize handler and the corner grip as children of the window, then passes later
 * switches on to them. Nothing here moves the grip by itself, so the owner has to call placeGrip()
 * after the window changes size.
 */
#include "Windows/FrameResizer.h"

// The only file that includes a private header of Qt: the library is rebuilt for each Qt release.
#include <QtWidgets/private/qwidgetresizehandler_p.h>

#include <QStatusBar>

namespace vorel::detail {
namespace {

constexpr int kGripSize = 16;
// Two more than the grip's size, so the grip ends 2 pixels short of the window's edges: at a width
// of 400 it covers x 382 to 397.
constexpr int kGripOffset = 18;

} // namespace

FrameResizer::FrameResizer(QWidget *pWindow)
    : m_pWindow(pWindow)
    , m_pHandler(new QWidgetResizeHandler(pWindow))
    , m_pGrip(new QStatusBar(pWindow))
{
    m_pHandler->setMovingEnabled(false);
    m_pHandler->setActive(QWidgetResizeHandler::Resize, true);

    m_pGrip->setFixedSize(kGripSize, kGripSize);
    m_pGrip->setObjectName("ToolMainWindow__Statusbar");
    m_pGrip->raise();
}

void FrameResizer::setMovingEnabled(bool bEnabled)
{
    m_pHandler->setMovingEnabled(bEnabled);
}

void FrameResizer::setResizingEnabled(bool bEnabled)
{
    m_pHandler->setActive(QWidgetResizeHandler::Resize, bEnabled);
}

void FrameResizer::placeGrip(bool bShown)
{
    if (bShown) {
        m_pGrip->move(m_pWindow->width() - kGripOffset, m_pWindow->height() - kGripOffset);
        m_pGrip->raise();
    } else {
        m_pGrip->lower();
        m_pGrip->hide();
    }
}

} // namespace vorel::detail
