#include <vorel/Windows/MenuBar.h>

#include <QMouseEvent>
#include <QPointer>

namespace vorel {

MenuBar::MenuBar(QWidget *parent)
    : QMenuBar(parent)
{}

MenuBar::~MenuBar() = default;

void MenuBar::mousePressEvent(QMouseEvent *pEvent)
{
    QMenuBar::mousePressEvent(pEvent);
    m_bPressOutsideActions = actionAt(pEvent->pos()) == nullptr;
    // QWidget's handler ignores the event, which hands it on to the parent.
    if (m_bPressOutsideActions)
        QWidget::mousePressEvent(pEvent);
}

void MenuBar::mouseMoveEvent(QMouseEvent *pEvent)
{
    if (m_bPressOutsideActions)
        QWidget::mouseMoveEvent(pEvent);
    else
        QMenuBar::mouseMoveEvent(pEvent);
}

void MenuBar::mouseReleaseEvent(QMouseEvent *pEvent)
{
    const QPointer<MenuBar> pAlive(this);
    QMenuBar::mouseReleaseEvent(pEvent);
    // A release on an action without a menu triggers it, and a slot may have deleted the bar.
    if (!pAlive)
        return;
    if (m_bPressOutsideActions) {
        QWidget::mouseReleaseEvent(pEvent);
        m_bPressOutsideActions = false;
    }
}

} // namespace vorel
