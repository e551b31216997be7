#include <vorel/Common/Widget.h>

#include "Common/StyledBackground.h"

#include <QPointer>
#include <QResizeEvent>

namespace vorel {

Widget::Widget(QWidget *parent)
    : QWidget(parent)
{}

Widget::~Widget() = default;

bool Widget::event(QEvent *pEvent)
{
    const QPointer<Widget> pAlive(this);
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
        emit signalMouseClicked();
        break;
    case QEvent::MouseButtonDblClick:
        emit signalDoubleClicked();
        break;
    case QEvent::Enter:
        emit signalMouseEnter();
        break;
    case QEvent::Leave:
        emit signalMouseLeave();
        break;
    case QEvent::Resize:
        reportCollapse(static_cast<QResizeEvent *>(pEvent)->size());
        break;
    default:
        break;
    }
    // If a slot deleted this widget, the event must count as handled or Qt would pass it on to our parent.
    return !pAlive || QWidget::event(pEvent);
}

void Widget::paintEvent(QPaintEvent *pEvent)
{
    detail::paintStyledBackground(this);
    QWidget::paintEvent(pEvent);
}

void Widget::reportCollapse(QSize size)
{
    const QPointer<Widget> pAlive(this);
    if (size.height() == 0)
        emit signalHeightIsZero();
    if (pAlive && size.width() == 0)
        emit signalWidthIsZero();
}

} // namespace vorel
