#include <vorel/Calendar/DateTimeEdit.h>

#include "Calendar/EditPopups.h"
#include "Calendar/PopupAnchor.h"

#include <QLineEdit>

namespace vorel {
namespace {

// A time alone would make Qt lock the date range to its default day; today at that time keeps it open.
QDateTime todayAt(const QTime &time)
{
    return QDateTime(QDate::currentDate(), time.isValid() ? time : QTime(0, 0));
}

QVariant baseValue(const QVariant &value)
{
    return value.type() == QVariant::Time ? QVariant(todayAt(value.toTime())) : value;
}

QVariant::Type baseParserType(const QVariant &value, QVariant::Type parserType)
{
    return value.type() == QVariant::Time ? QVariant::DateTime : parserType;
}

bool hasValidDate(const QVariant &value)
{
    return (value.type() == QVariant::Date || value.type() == QVariant::DateTime) && value.toDate().isValid();
}

} // namespace

DateTimeEdit::DateTimeEdit(QWidget *parent)
    : QDateTimeEdit(parent)
{
    init(false);
}

DateTimeEdit::DateTimeEdit(const QDateTime &dateTime, QWidget *parent)
    : QDateTimeEdit(dateTime, parent)
{
    init(dateTime.date().isValid());
}

DateTimeEdit::DateTimeEdit(const QDate &date, QWidget *parent)
    : QDateTimeEdit(date, parent)
{
    init(date.isValid());
}

DateTimeEdit::DateTimeEdit(const QTime &time, QWidget *parent)
    : QDateTimeEdit(todayAt(time), parent)
{
    init(true);
}

DateTimeEdit::DateTimeEdit(const QVariant &value, QVariant::Type parserType, QWidget *parent)
    : QDateTimeEdit(baseValue(value), baseParserType(value, parserType), parent)
{
    init(hasValidDate(baseValue(value)));
}

DateTimeEdit::~DateTimeEdit() = default;

void DateTimeEdit::init(bool bDateGiven)
{
    m_pPopup = nullptr;
    setCalendarPopup(true);
    setDisplayFormat("yyyy-MM-dd hh:mm:ss");
    if (!bDateGiven)
        setDate(QDate::currentDate());
}

void DateTimeEdit::mousePressEvent(QMouseEvent *)
{
    if (calendarPopup())
        lineEdit()->setCursorPosition(0);
    if (!m_pPopup) {
        m_pPopup = new ComplexCalendarTimePopup(this);
        connect(m_pPopup, &CalendarTimeWidget::SignalDateChanged, this, &QDateTimeEdit::setDateTime);
    }
    m_pPopup->SetDateRange(minimumDate(), maximumDate());
    m_pPopup->SetDateTime(dateTime());
    detail::showBelow(this, m_pPopup);
}

} // namespace vorel
