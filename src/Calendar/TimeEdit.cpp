#include <vorel/Calendar/TimeEdit.h>

#include <QEvent>
#include <QLineEdit>

namespace vorel {
namespace {

QTime withSection(const QTime &time, QDateTimeEdit::Section section, int iValue)
{
    const int iHour = time.hour();
    const int iMinute = time.minute();
    const int iSecond = time.second();
    const int iMsec = time.msec();
    switch (section) {
    case QDateTimeEdit::HourSection:
        return QTime(iValue, iMinute, iSecond, iMsec);
    case QDateTimeEdit::MinuteSection:
        return QTime(iHour, iValue, iSecond, iMsec);
    case QDateTimeEdit::SecondSection:
        return QTime(iHour, iMinute, iValue, iMsec);
    default:
        return QTime();
    }
}

} // namespace

TimeEdit::TimeEdit(QWidget *parent)
    : QTimeEdit(parent)
{
    init();
}

TimeEdit::TimeEdit(const QTime &time, QWidget *parent)
    : QTimeEdit(time, parent)
{
    init();
}

TimeEdit::~TimeEdit() = default;

void TimeEdit::init()
{
    setDisplayFormat("hh:mm:ss");
    lineEdit()->installEventFilter(this);
}

bool TimeEdit::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched == lineEdit() && pEvent->type() == QEvent::MouseButtonRelease)
        emit signalClicked();
    return false;
}

void TimeEdit::onChangeTime(int iTime)
{
    const QTime changed = withSection(time(), sectionAt(currentSectionIndex()), iTime);
    // An invalid time (no such section, or a value out of its range) is ignored by setTime as well; checking
    // here keeps the edit from reporting anything for it.
    if (changed.isValid())
        setTime(changed);
}

} // namespace vorel
