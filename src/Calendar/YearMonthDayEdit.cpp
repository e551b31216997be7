#include <vorel/Calendar/YearMonthDayEdit.h>

#include "Calendar/CalendarTimePopup.h"
#include "Calendar/PopupAnchor.h"

namespace vorel {

YearMonthDayEdit::YearMonthDayEdit(QWidget *parent)
    : QDateEdit(parent)
{
    init();
}

YearMonthDayEdit::YearMonthDayEdit(const QDate &date, QWidget *parent)
    : QDateEdit(date, parent)
{
    init();
}

YearMonthDayEdit::~YearMonthDayEdit() = default;

void YearMonthDayEdit::init()
{
    m_pPopup = nullptr;
    setCalendarPopup(true);
}

void YearMonthDayEdit::mousePressEvent(QMouseEvent *)
{
    if (!m_pPopup) {
        m_pPopup = new CalendarTimePopup(this);
        connect(m_pPopup, &CalendarTimePopup::newDateSelected, this, &QDateEdit::setDate);
        connect(m_pPopup, &CalendarTimePopup::hidingCalendar, this, &QDateEdit::setDate);
        connect(m_pPopup, &CalendarTimePopup::activated, this, &QDateEdit::setDate);
        connect(m_pPopup, &CalendarTimePopup::activated, m_pPopup, &QWidget::close);
        // A private slot of the base, reachable by name only.
        connect(m_pPopup, SIGNAL(resetButton()), this, SLOT(_q_resetButton()));
    }
    // Loading moves the calendar's selection, which the edit must not take for a pick: the old selection
    // clamped to the new bounds would overwrite the date.
    const QDate current = date();
    {
        const QSignalBlocker blocker(m_pPopup);
        m_pPopup->SetDateRange(minimumDate(), maximumDate());
        m_pPopup->SetDate(current);
    }
    detail::showBelow(this, m_pPopup);
}

} // namespace vorel
