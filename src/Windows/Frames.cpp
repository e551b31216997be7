/*
 * Small containers with little behaviour of their own: a translucent widget filled by one named
 * child, a plain frame, a popup for a content widget and a scroll area with the library's scroll
 * bars. Only the popup handles events: it takes mouse presses itself and hides on one outside its
 * geometry.
 */
#include <vorel/Controls/HorScrollBar.h>
#include <vorel/Controls/VerScrollBar.h>
#include <vorel/Windows/CoverWidget.h>
#include <vorel/Windows/Frame.h>
#include <vorel/Windows/MenuStyleWidget.h>
#include <vorel/Windows/ScrollArea.h>

#include <QGridLayout>
#include <QMouseEvent>

namespace vorel {

CoverWidget::CoverWidget(QWidget *parent)
    : Widget(parent)
    , m_pLayout(new QHBoxLayout(this))
    , m_pCover(new QWidget(this))
{
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pCover->setObjectName("m_cover");
    m_pLayout->addWidget(m_pCover);
    setAttribute(Qt::WA_TranslucentBackground);
}

CoverWidget::~CoverWidget() = default;

Frame::Frame(QWidget *parent)
    : QFrame(parent)
{}

Frame::~Frame() = default;

MenuStyleWidget::MenuStyleWidget(QWidget *parent)
    : QFrame(parent, Qt::Popup)
{
    setFrameStyle(0);
    auto *pLayout = new QGridLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
}

void MenuStyleWidget::SetContentWidget(QWidget *pWidget)
{
    auto *pGrid = qobject_cast<QGridLayout *>(layout());
    // Earlier content stays in the grid: a second widget joins the first. A null widget, or a
    // layout that is no longer a grid, makes the call do nothing.
    if (pWidget && pGrid)
        pGrid->addWidget(pWidget);
}

bool MenuStyleWidget::event(QEvent *pEvent)
{
    if (pEvent->type() != QEvent::MouseButtonPress)
        return QFrame::event(pEvent);

    // A popup is a window, so its geometry is in screen coordinates and has to be compared with
    // the global position.
    if (!geometry().contains(static_cast<QMouseEvent *>(pEvent)->globalPos())) {
        // Without this Qt would hand the closing press on to the widget under the mouse.
        setAttribute(Qt::WA_NoMouseReplay);
        hide();
    }
    return true;
}

ScrollArea::ScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    setVerticalScrollBar(new VerScrollBar(this));
    setHorizontalScrollBar(new HorScrollBar(this));
}

} // namespace vorel
