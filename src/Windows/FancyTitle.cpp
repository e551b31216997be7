#include <vorel/Windows/FancyTitle.h>

#include <vorel/Common/Placement.h>
#include <vorel/Windows/WidgetMaximizeManager.h>

#include <QMouseEvent>
#include <QPointer>

namespace vorel {
namespace {

const QPoint g_ptNoPress(-1, -1);

} // namespace

FancyTitle::FancyTitle(QWidget *parent)
    : QFrame(parent)
{}

FancyTitle::~FancyTitle() = default;

void FancyTitle::SetOpenWidgetMoveEnable(bool bEnable)
{
    m_bMoveEnabled = bEnable;
}

void FancyTitle::SetOpenDoubleClickEnable(bool bEnable)
{
    m_bDoubleClickEnabled = bEnable;
}

void FancyTitle::OnImitateDoubleClick()
{
    if (!m_bDoubleClickEnabled)
        return;
    QWidget *pWindow = titleWindow();
    if (!pWindow)
        return;
    if (isEnlarged(pWindow))
        ShowNormal(pWindow, QSize(-1, -1), true);
    else if (UiSingleton<WidgetMaximizeManager>::Instance().GetWidgetMaximizeMode() == WidgetFullScreen)
        ShowFullScreen(pWindow, true);
    else
        ShowMaximized(pWindow);
    emit SignalWndSizeStatusChanged();
}

void FancyTitle::mousePressEvent(QMouseEvent *event)
{
    QPointer<FancyTitle> pAlive(this);
    emit SignalClicked();
    if (!pAlive || event->button() != Qt::LeftButton || !m_bMoveEnabled)
        return;
    QWidget *pWindow = titleWindow();
    if (!pWindow || IsFullScreen(pWindow) || pWindow->isFullScreen())
        return;
    m_ptPress = mapToParent(event->pos());
}

void FancyTitle::mouseReleaseEvent(QMouseEvent *)
{
    m_ptPress = g_ptNoPress;
}

void FancyTitle::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        OnImitateDoubleClick();
}

void FancyTitle::mouseMoveEvent(QMouseEvent *event)
{
    if (m_ptPress.x() == -1 || m_ptPress.y() == -1)
        return;
    const QPointer<QWidget> pWindow = titleWindow();
    if (!pWindow)
        return;
    if (isEnlarged(pWindow)) {
        const QPointer<FancyTitle> pAlive(this);
        OnImitateDoubleClick();
        // A slot of SignalWndSizeStatusChanged() may have deleted the title or its window.
        if (!pAlive || !pWindow)
            return;
    }
    const QPoint target = GetAvailablePoint(event->globalPos()) - m_ptPress;
    pWindow->move(target);
    emit SingalMovePoint(target);
}

void FancyTitle::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit SignalWndSizeStatusChanged();
}

QWidget *FancyTitle::titleWindow() const
{
    return GetIndependentWindow(const_cast<FancyTitle *>(this), nullptr);
}

bool FancyTitle::isEnlarged(QWidget *pWindow) const
{
    return IsFullScreen(pWindow) || IsMaximized(pWindow);
}

} // namespace vorel
