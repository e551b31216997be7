/*
 * Tool buttons, two of which add timing to the mouse events. ToolButton ignores presses and
 * releases for an interval after a release, which keeps a quick second click from counting.
 * DelayMouseEnterToolButton reports the mouse only after it has stayed for a delay. Each uses its
 * own timer, and the derived timerEvent() passes ticks on to the base so that both keep working.
 */
#include <vorel/Controls/DelayMouseEnterToolButton.h>
#include <vorel/Controls/FilePathButton.h>
#include <vorel/Controls/IconToolButton.h>
#include <vorel/Controls/ToolButton.h>
#include <vorel/Controls/ToolPushButton.h>

#include "Controls/CustomToolTip.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPointer>

namespace vorel {

ToolButton::ToolButton(QWidget *parent)
    : QToolButton(parent)
{}

ToolButton::~ToolButton() = default;

void ToolButton::SetClickIntervalEnable(bool enable)
{
    m_bClickIntervalEnabled = enable;
}

void ToolButton::SetClickInterval(int msec)
{
    // A guard that is already running keeps its old interval.
    m_iClickInterval = msec;
}

void ToolButton::setCustomToolTip(const QString &text)
{
    m_strCustomToolTip = text;
}

bool ToolButton::isGuarding() const
{
    // Switching the interval off ends the guard at once, even while the timer still runs.
    return m_bClickIntervalEnabled && m_clickTimer.isActive();
}

bool ToolButton::event(QEvent *pEvent)
{
    // QToolButton sees the event only if showCustomToolTip() returns false.
    return detail::showCustomToolTip(this, pEvent, m_strCustomToolTip) || QToolButton::event(pEvent);
}

void ToolButton::mousePressEvent(QMouseEvent *pEvent)
{
    if (isGuarding()) {
        // An ignored press is offered to the parent widget by Qt.
        pEvent->ignore();
        return;
    }
    QToolButton::mousePressEvent(pEvent);
}

void ToolButton::mouseReleaseEvent(QMouseEvent *pEvent)
{
    if (isGuarding()) {
        pEvent->ignore();
        return;
    }
    // The interval starts with any release that reaches the button, even one that makes no click.
    if (m_bClickIntervalEnabled)
        m_clickTimer.start(m_iClickInterval, this);
    // clicked() is emitted in here, so the guard already runs when its slots do, and no member is
    // touched after a slot that may delete the button.
    QToolButton::mouseReleaseEvent(pEvent);
}

void ToolButton::timerEvent(QTimerEvent *pEvent)
{
    // The timer would repeat; stopping it at the first tick ends the guard.
    if (pEvent->timerId() == m_clickTimer.timerId())
        m_clickTimer.stop();
    QToolButton::timerEvent(pEvent);
}

DelayMouseEnterToolButton::DelayMouseEnterToolButton(QWidget *parent)
    : ToolButton(parent)
{}

DelayMouseEnterToolButton::~DelayMouseEnterToolButton() = default;

bool DelayMouseEnterToolButton::IsMouseIn()
{
    return QRect(mapToGlobal(QPoint(0, 0)), size()).contains(QCursor::pos());
}

void DelayMouseEnterToolButton::enterEvent(QEvent *pEvent)
{
    m_hoverTimer.start(m_iHoverDelay, this);
    QToolButton::enterEvent(pEvent);
}

void DelayMouseEnterToolButton::leaveEvent(QEvent *pEvent)
{
    // Leaving before the delay is over cancels SignalMouseEnter(), but SignalMouseLeave() is still
    // emitted, so a leave can come without an enter.
    m_hoverTimer.stop();
    const QPointer<DelayMouseEnterToolButton> pAlive(this);
    emit SignalMouseLeave();
    if (pAlive)
        QToolButton::leaveEvent(pEvent);
}

void DelayMouseEnterToolButton::timerEvent(QTimerEvent *pEvent)
{
    if (pEvent->timerId() == m_hoverTimer.timerId()) {
        m_hoverTimer.stop();
        const QPointer<DelayMouseEnterToolButton> pAlive(this);
        // The cursor's real position is checked once more; if it is outside by now, nothing is
        // emitted.
        if (IsMouseIn())
            emit SignalMouseEnter();
        if (!pAlive)
            return;
    }
    ToolButton::timerEvent(pEvent);
}

ToolPushButton::ToolPushButton(QWidget *parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

ToolPushButton::~ToolPushButton() = default;

IconToolButton::IconToolButton(QWidget *parent)
    : QToolButton(parent)
{}

IconToolButton::~IconToolButton() = default;

FilePathButton::FilePathButton(QWidget *parent)
    : QToolButton(parent)
{}

FilePathButton::~FilePathButton() = default;

} // namespace vorel
