/*
 * Wraps a calendar in a popup window and passes its picks on to a date edit. A click runs through
 * dateSelected() and close() into hideEvent(), while other selection changes are reported and
 * leave the popup open. m_bDateChanged links these paths: hideEvent() gives back m_dtOld while the
 * flag is false.
 */
#include "Calendar/CalendarTimePopup.h"

#include "Calendar/PopupAnchor.h"

#include <vorel/Calendar/CalendarWidget.h>
#include <vorel/Common/Pixmaps.h>

#include <QKeyEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace vorel {

CalendarTimePopup::CalendarTimePopup(QWidget *parent)
    : QWidget(parent, Qt::Popup)
{
    setAttribute(Qt::WA_WindowPropagation);
    SetCalendarWidget(new CalendarWidget(this));
    setMask(RoundedTopRect(m_pCalendar->rect(), 2));
}

CalendarTimePopup::~CalendarTimePopup() = default;

void CalendarTimePopup::SetCalendarWidget(CalendarWidget *pCalendar)
{
    auto *pLayout = qobject_cast<QVBoxLayout *>(layout());
    if (!pLayout) {
        pLayout = new QVBoxLayout(this);
        pLayout->setContentsMargins(0, 0, 0, 0);
        pLayout->setSpacing(0);
    }
    // Deleting the old calendar also drops its connections and its place in the layout. The new
    // one must therefore be a different object.
    delete m_pCalendar;
    m_pCalendar = pCalendar;
    pLayout->addWidget(pCalendar);
    resize(pCalendar->size());
    connect(pCalendar, &CalendarWidget::SignalClicked, this, &CalendarTimePopup::dateSelected);
    connect(pCalendar, &CalendarWidget::SignalSelectionChanged, this, &CalendarTimePopup::dateSelectionChanged);
    pCalendar->setFocus();
}

void CalendarTimePopup::SetDate(const QDate &date)
{
    m_dtOld = date;
    // A changed date comes back through dateSelectionChanged(), which sets the flag and emits
    // newDateSelected, so the flag is cleared after this call.
    m_pCalendar->SetSelectedDate(date);
    // Loading is no pick: only what the user does from here on counts.
    m_bDateChanged = false;
}

void CalendarTimePopup::SetDateRange(const QDate &min, const QDate &max)
{
    m_pCalendar->SetMinimumDate(min);
    m_pCalendar->SetMaximumDate(max);
}

void CalendarTimePopup::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    m_pCalendar->SetFirstDayOfWeek(day);
}

bool CalendarTimePopup::event(QEvent *pEvent)
{
    // Escape closes the popup as if nothing had been picked, so the old date comes back.
    if (pEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(pEvent)->key() == Qt::Key_Escape)
        m_bDateChanged = false;
    return QWidget::event(pEvent);
}

void CalendarTimePopup::mousePressEvent(QMouseEvent *pEvent)
{
    // This attribute keeps Qt from replaying the closing press to the widget underneath, where a
    // press on the arrow could open the popup again.
    if (detail::pressOnEditArrow(this, pEvent->globalPos()) || rect().contains(pEvent->pos()))
        setAttribute(Qt::WA_NoMouseReplay);
    QWidget::mousePressEvent(pEvent);
}

void CalendarTimePopup::mouseReleaseEvent(QMouseEvent *pEvent)
{
    emit resetButton();
    QWidget::mouseReleaseEvent(pEvent);
}

void CalendarTimePopup::hideEvent(QHideEvent *pEvent)
{
    QWidget::hideEvent(pEvent);
    // A slot on resetButton may delete the popup, so the members are read after the guard is
    // checked.
    const QPointer<CalendarTimePopup> guard(this);
    emit resetButton();
    if (guard && !m_bDateChanged)
        emit hidingCalendar(m_dtOld);
}

void CalendarTimePopup::dateSelected(QDate date)
{
    m_bDateChanged = true;
    const QPointer<CalendarTimePopup> guard(this);
    emit activated(date);
    if (guard)
        close();
}

void CalendarTimePopup::dateSelectionChanged()
{
    m_bDateChanged = true;
    emit newDateSelected(m_pCalendar->GetSelectedDate());
}

} // namespace vorel
