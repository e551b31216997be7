/*
 * Push buttons with their own tool tip text, signals for the mouse entering and leaving, and a
 * painting step that leaves out the icon where it has no room beside the text. A variant reports a
 * release only after a delay: the release starts a timer, and when it runs out the signal is sent,
 * unless the button is checked, in which case the wait starts anew.
 */
#include <vorel/Controls/CommandButton.h>
#include <vorel/Controls/DelayButton.h>
#include <vorel/Controls/PushButton.h>

#include "Common/LiteralText.h"
#include "Common/LogicalSize.h"
#include "Controls/CustomToolTip.h"

#include <QMouseEvent>
#include <QPointer>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace vorel {

namespace {

constexpr int kIconTextSpacing = 4;
constexpr int kDefaultResponseTime = 2000;

QIcon::Mode iconMode(const QStyleOptionButton &option)
{
    // Disabled is tested first, so it wins over the focus.
    if (!(option.state & QStyle::State_Enabled))
        return QIcon::Disabled;
    if (option.state & QStyle::State_HasFocus)
        return QIcon::Active;
    return QIcon::Normal;
}

// Whether the style leaves room for the icon beside the text between the button's contents margins.
bool iconFitsBesideText(const QStyleOptionButton &option, const QWidget *pButton)
{
    const int iContents = pButton->style()->subElementRect(QStyle::SE_PushButtonContents, &option, pButton).width();
    const QIcon::State state = (option.state & QStyle::State_On) ? QIcon::On : QIcon::Off;
    const int iPixmap = detail::logicalSize(option.icon.pixmap(option.iconSize, iconMode(option), state)).width();
    const int iText = pButton->fontMetrics().boundingRect(option.text).width();
    // With contents 100 wide and an icon of 24, a text of 71 still fits (99), while one of 72
    // makes exactly 100 and costs the icon.
    return iText + iPixmap + kIconTextSpacing < iContents;
}

} // namespace

PushButton::PushButton(QWidget *parent)
    : QPushButton(parent)
{}

PushButton::PushButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{}

PushButton::PushButton(const QIcon &icon, const QString &text, QWidget *parent)
    : QPushButton(icon, text, parent)
{}

PushButton::~PushButton() = default;

void PushButton::setCustomToolTip(const QString &text)
{
    m_strCustomToolTip = text;
}

bool PushButton::event(QEvent *pEvent)
{
    // A true result from showCustomToolTip() ends the handling; otherwise the event takes its
    // usual way.
    return detail::showCustomToolTip(this, pEvent, m_strCustomToolTip) || QPushButton::event(pEvent);
}

void PushButton::enterEvent(QEvent *pEvent)
{
    // A slot may delete the button; the base class must not be called on it then.
    const QPointer<PushButton> pAlive(this);
    emit SignalMouseEnter();
    if (pAlive)
        QWidget::enterEvent(pEvent);
}

void PushButton::leaveEvent(QEvent *pEvent)
{
    const QPointer<PushButton> pAlive(this);
    emit SignalMouseLeave();
    if (pAlive)
        QWidget::leaveEvent(pEvent);
}

void PushButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Converted before the fit is tested, so that the text measured is the text drawn.
    option.text = detail::literalMnemonicText(option.text);
    if (!icon().isNull() && !option.text.isEmpty() && !iconFitsBesideText(option, this)) {
        // Changes only this paint's option. The button keeps its icon, which shows again once
        // there is room.
        option.icon = QIcon();
        option.iconSize = QSize(-1, -1);
    }
    painter.drawControl(QStyle::CE_PushButton, option);
}

DelayButton::DelayButton(QWidget *parent)
    : PushButton(parent)
{
    InitButton();
}

DelayButton::DelayButton(const QString &text, QWidget *parent)
    : PushButton(text, parent)
{
    InitButton();
}

DelayButton::DelayButton(const QIcon &icon, const QString &text, QWidget *parent)
    : PushButton(icon, text, parent)
{
    InitButton();
}

DelayButton::~DelayButton() = default;

// Applies from the next start of the timer; a wait already running keeps its length.
void DelayButton::SetResponseTime(int msec)
{
    m_iResponseTime = msec;
}

void DelayButton::InitButton()
{
    m_iResponseTime = kDefaultResponseTime;
}

void DelayButton::mouseReleaseEvent(QMouseEvent *pEvent)
{
    const QPointer<DelayButton> pAlive(this);
    // Runs first, because it can toggle the checked state that timerEvent() reads, and its slots
    // may delete the button.
    PushButton::mouseReleaseEvent(pEvent);
    if (pAlive)
        m_delayTimer.start(m_iResponseTime, this);
}

void DelayButton::timerEvent(QTimerEvent *pEvent)
{
    // Other timers, such as the one for auto-repeat, belong to the base class.
    if (pEvent->timerId() != m_delayTimer.timerId()) {
        PushButton::timerEvent(pEvent);
        return;
    }
    if (isChecked()) {
        m_delayTimer.start(m_iResponseTime, this);
        return;
    }
    // A QBasicTimer repeats until stopped. The signal comes last, as a slot may delete the button.
    m_delayTimer.stop();
    emit SignalDelayRelease();
}

CommandButton::CommandButton(QWidget *parent)
    : PushButton(parent)
{}

CommandButton::~CommandButton() = default;

} // namespace vorel
