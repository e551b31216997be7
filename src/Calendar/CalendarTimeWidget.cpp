/*
 * Joins a calendar, a time edit and a confirm button into one date and time picker. SetDateTime()
 * fills both fields and remembers the value, and confirming compares the fields with it before
 * reporting a change. The pop-up grids for the time open on a click in the time edit and are
 * hidden by a press on the widget, a calendar click, a change of month or hiding the widget.
 */
#include <vorel/Calendar/CalendarTimeWidget.h>

#include "Calendar/TimeGrids.h"
#include "ui_CalendarTimeWidget.h"

namespace vorel {

CalendarTimeWidget::CalendarTimeWidget(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_pUi(std::make_unique<Ui::CalendarTimeWidgetClassUi>())
{
    m_pUi->setupUi(this);
    setFixedWidth(m_pUi->m_pCalendarWidget->width());
    m_pGrids = std::make_unique<detail::TimeFieldGrids>(this, m_pUi->m_pTimeEdit, m_pUi->m_pTimeBgFrame);

    CalendarWidget *pCalendar = m_pUi->m_pCalendarWidget;
    connect(pCalendar, &CalendarWidget::SignalYearMonthChanged, this, &CalendarTimeWidget::OnHidePopupTimeWnd);
    connect(pCalendar, &CalendarWidget::SignalClicked, this, &CalendarTimeWidget::OnHidePopupTimeWnd);
    connect(m_pUi->m_pTimeEdit, &TimeEdit::signalClicked, this, &CalendarTimeWidget::OnClickedTimeEdit);
    // The value goes out before the relay, so an owner that hides on the relay has it already.
    connect(m_pUi->m_pConfirmBtn, &QPushButton::clicked, this, &CalendarTimeWidget::OnClickedConfirmBtn);
    connect(m_pUi->m_pConfirmBtn, &QPushButton::clicked, this, &CalendarTimeWidget::SignalClickedConfirmBtn);
}

CalendarTimeWidget::~CalendarTimeWidget() = default;

void CalendarTimeWidget::SetDateTime(const QDateTime &dt)
{
    m_dtLoaded = dt;
    m_pUi->m_pCalendarWidget->SetSelectedDate(dt.date());
    m_pUi->m_pTimeEdit->setTime(dt.time());
}

void CalendarTimeWidget::GetDateTime(QDateTime &dt) const
{
    // Date and time are replaced inside the caller's object, so its time spec stays as it was.
    dt.setDate(m_pUi->m_pCalendarWidget->GetSelectedDate());
    dt.setTime(m_pUi->m_pTimeEdit->time());
}

void CalendarTimeWidget::SetDateRange(const QDate &min, const QDate &max)
{
    m_pUi->m_pCalendarWidget->SetDateRange(min, max);
}

void CalendarTimeWidget::mousePressEvent(QMouseEvent *pEvent)
{
    m_pGrids->hide();
    QWidget::mousePressEvent(pEvent);
}

void CalendarTimeWidget::hideEvent(QHideEvent *pEvent)
{
    QWidget::hideEvent(pEvent);
    m_pGrids->hide();
}

void CalendarTimeWidget::OnClickedTimeEdit()
{
    m_pGrids->open();
}

void CalendarTimeWidget::OnClickedConfirmBtn()
{
    // Confirming an untouched value emits no SignalDateChanged, though SignalClickedConfirmBtn
    // still follows. With 10 May 08:00 loaded in local time, confirming 10 May 09:00 emits the new
    // value.
    const QDateTime picked(m_pUi->m_pCalendarWidget->GetSelectedDate(), m_pUi->m_pTimeEdit->time(), Qt::LocalTime);
    if (picked != m_dtLoaded)
        emit SignalDateChanged(picked);
}

void CalendarTimeWidget::OnHidePopupTimeWnd()
{
    m_pGrids->hide();
}

} // namespace vorel
