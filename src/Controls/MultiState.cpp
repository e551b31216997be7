/*
 * Gives a push button and a line edit a state that can be set by enum or by text. Both work alike:
 * the enum setter turns the value into text, setState() turns the text back into a number, stores
 * it and emits stateChanged(), and the enum setter then reloads the style and schedules a repaint.
 */
#include <vorel/Controls/MultiStateLineEdit.h>
#include <vorel/Controls/MultiStatePushButton.h>

#include "Controls/MultiStateKeys.h"

#include <vorel/Common/ShareTools.h>

#include <QPointer>

namespace vorel {
namespace {

// The state slots spell their argument with the namespace; queued calls look it up by that name.
[[maybe_unused]] const int g_iButtonStateType =
    qRegisterMetaType<MultiStatePushButton::State>("vorel::MultiStatePushButton::State");
[[maybe_unused]] const int g_iLineEditStateType =
    qRegisterMetaType<MultiStateLineEdit::State>("vorel::MultiStateLineEdit::State");

} // namespace

MultiStatePushButton::MultiStatePushButton(QWidget *parent)
    : QPushButton(parent)
{}

void MultiStatePushButton::setButtonState(vorel::MultiStatePushButton::State _state)
{
    const QPointer<MultiStatePushButton> pAlive(this);
    setState(getStringFromEnum(_state));
    // A slot of stateChanged() may have deleted the button.
    if (!pAlive)
        return;
    // Has to follow setState(), so that the style is reloaded with the new state in place.
    ShareTools::reloadStyle(this);
    update();
}

void MultiStatePushButton::paintEvent(QPaintEvent *pEvent)
{
    QPushButton::paintEvent(pEvent);
}

QString MultiStatePushButton::state() const
{
    return getStringFromEnum(m_eState);
}

// A text that names no state selects error. The signal goes out even if the state stays the same,
// and the style is not reloaded here.
void MultiStatePushButton::setState(QString strState)
{
    // The enum's values have to agree with the numbers of MultiStateKeys for this cast and for the
    // way back in getStringFromEnum().
    m_eState = static_cast<State>(detail::multiStateFromText(strState));
    emit stateChanged(state());
}

QString MultiStatePushButton::getStringFromEnum(State eState) const
{
    return detail::multiStateText(eState);
}

MultiStateLineEdit::MultiStateLineEdit(QWidget *parent)
    : LineEdit(parent)
{}

void MultiStateLineEdit::setLineEditState(vorel::MultiStateLineEdit::State _state)
{
    const QPointer<MultiStateLineEdit> pAlive(this);
    setState(getStringFromEnum(_state));
    // A slot of stateChanged() may have deleted the field.
    if (!pAlive)
        return;
    ShareTools::reloadStyle(this);
    update();
}

void MultiStateLineEdit::paintEvent(QPaintEvent *pEvent)
{
    QLineEdit::paintEvent(pEvent);
}

QString MultiStateLineEdit::state() const
{
    return getStringFromEnum(m_eState);
}

void MultiStateLineEdit::setState(QString strState)
{
    m_eState = static_cast<State>(detail::multiStateFromText(strState));
    // Reports the standard spelling rather than the argument: "tip" and "2" both go out as "Tip".
    emit stateChanged(state());
}

QString MultiStateLineEdit::getStringFromEnum(State eState) const
{
    return detail::multiStateText(eState);
}

} // namespace vorel
