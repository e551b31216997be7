#include <vorel/Controls/MultiStateLineEdit.h>
#include <vorel/Controls/MultiStatePushButton.h>

#include "Controls/MultiStateKeys.h"

#include <vorel/Common/ShareTools.h>

namespace vorel {

MultiStatePushButton::MultiStatePushButton(QWidget *parent)
    : QPushButton(parent)
{
    qRegisterMetaType<State>("vorel::MultiStatePushButton::State");
}

void MultiStatePushButton::setButtonState(vorel::MultiStatePushButton::State _state)
{
    setState(getStringFromEnum(_state));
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

void MultiStatePushButton::setState(QString strState)
{
    m_eState = static_cast<State>(detail::multiStateFromText(strState));
    emit stateChanged(state());
}

QString MultiStatePushButton::getStringFromEnum(State eState) const
{
    return detail::multiStateText(eState);
}

MultiStateLineEdit::MultiStateLineEdit(QWidget *parent)
    : LineEdit(parent)
{
    qRegisterMetaType<State>("vorel::MultiStateLineEdit::State");
}

void MultiStateLineEdit::setLineEditState(vorel::MultiStateLineEdit::State _state)
{
    setState(getStringFromEnum(_state));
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
    emit stateChanged(state());
}

QString MultiStateLineEdit::getStringFromEnum(State eState) const
{
    return detail::multiStateText(eState);
}

} // namespace vorel
