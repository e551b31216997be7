/*
 * Lets the user pick a period with two calendars, each with its own month bar and an optional time
 * field, and checks the period only when the confirm button is clicked. The setters load a value
 * into each side's Column and keep it there as a baseline. Confirming reads both sides, emits no
 * period when nothing differs from that baseline, and otherwise emits the new period or shows a
 * refusal. The month-button and time-field slots tell the two sides apart by sender(), so they
 * have to be reached through a signal.
 */
#include <vorel/Calendar/BeginEndCalendarWidget.h>

#include "Calendar/TimeGrids.h"
#include "ui_BeginEndCalendarWidget.h"

#include <vorel/Dialogs/InformationDlg.h>

#include <QPointer>

namespace vorel {

/// One side of the period: its calendar, month bar and time field, the value loaded into it, and its grids.
struct BeginEndCalendarWidget::Column
{
    Column(QWidget *pOwner, CalendarWidget *pCalendar_, QLabel *pMonthLabel_, QToolButton *pPrev_, QToolButton *pNext_,
           TimeEdit *pTimeEdit_, QFrame *pTimeFrame_)
        : pCalendar(pCalendar_)
        , pMonthLabel(pMonthLabel_)
        , pPrev(pPrev_)
        , pNext(pNext_)
        , pTimeEdit(pTimeEdit_)
        , pTimeFrame(pTimeFrame_)
        , grids(pOwner, pTimeEdit_, pTimeFrame_)
    {}

    // Joins the calendar's day and the field's time into one local time, so that
    // ConfirmDateTimes() can compare both sides as single values.
    QDateTime picked() const { return QDateTime(pCalendar->GetSelectedDate(), pTimeEdit->time(), Qt::LocalTime); }

    void updateMonthLabel()
    {
        // The day 1 only completes the date for formatting: a page of year 2024 and month 3 gives
        // "2024.03".
        pMonthLabel->setText(QDate(pCalendar->GetYearShown(), pCalendar->GetMonthShown(), 1).toString("yyyy.MM"));
    }

    CalendarWidget *pCalendar;
    QLabel *pMonthLabel;
    QToolButton *pPrev;
    QToolButton *pNext;
    TimeEdit *pTimeEdit;
    QFrame *pTimeFrame;
    detail::TimeFieldGrids grids;
    // The date last passed in by SetDate(), which SetDateTime() also goes through. It is invalid
    // until then, so the first confirm with a valid selection counts as a change.
    QDate dtLoaded;
    // Written by SetDateTime() alone. After a plain SetDate() the earlier time, or an invalid one,
    // remains the baseline.
    QTime tmLoaded;
};

BeginEndCalendarWidget::BeginEndCalendarWidget(QWidget *parent, Qt::WindowFlags flags)
    : BeginEndCalendarWidget(parent, false, flags)
{}

BeginEndCalendarWidget::BeginEndCalendarWidget(QWidget *parent, bool bWithTime, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_pUi(std::make_unique<Ui::BeginEndCalendarWidgetClassUi>())
{
    // The order matters: setupUi() creates the child widgets, the columns take pointers to them,
    // and init() makes its connections through the columns.
    m_pUi->setupUi(this);
    m_pBegin = std::make_unique<Column>(this, m_pUi->m_pBeginCalendarWidget, m_pUi->m_pMonthLabelBegin,
                                        m_pUi->m_pPrevMonthBegin, m_pUi->m_pNextMonthBegin, m_pUi->m_pBeginTimeEdit,
                                        m_pUi->m_pBeginTimeBgFrame);
    m_pEnd =
        std::make_unique<Column>(this, m_pUi->m_pEndCalendarWidget, m_pUi->m_pMonthLabelEnd, m_pUi->m_pPrevMonthEnd,
                                 m_pUi->m_pNextMonthEnd, m_pUi->m_pEndTimeEdit, m_pUi->m_pEndTimeBgFrame);
    init();
    if (bWithTime) {
        SetWithTime();
    } else {
        m_pBegin->pTimeFrame->hide();
        m_pEnd->pTimeFrame->hide();
    }
}

// Defaulted here because the unique_ptr members need the complete Column and Ui types to delete
// them, and Column is only complete in this source file.
BeginEndCalendarWidget::~BeginEndCalendarWidget() = default;

void BeginEndCalendarWidget::init()
{
    // Read once, after setupUi() has created the calendars: two calendars 200 wide give 2 * 199 +
    // 32 = 430. A later change of a calendar's width does not alter it.
    setFixedWidth(2 * (m_pBegin->pCalendar->width() - 1) + 32);
    // The period or the refusal comes before the relay, on which a popup hides.
    connect(m_pUi->m_pConfirmBtn, &QPushButton::clicked, this, &BeginEndCalendarWidget::OnClickedConfirmBtn);
    connect(m_pUi->m_pConfirmBtn, &QPushButton::clicked, this, &BeginEndCalendarWidget::SignalClickedConfirmBtn);

    for (Column *pColumn : {m_pBegin.get(), m_pEnd.get()}) {
        CalendarWidget *pCalendar = pColumn->pCalendar;
        // The column's own month label and its previous and next buttons take the place of the
        // calendar's header.
        pCalendar->SetHeaderVisible(false);
        connect(pColumn->pPrev, &QToolButton::clicked, this, &BeginEndCalendarWidget::OnPrevMonthClicked);
        connect(pColumn->pNext, &QToolButton::clicked, this, &BeginEndCalendarWidget::OnNextMonthClicked);
        // Connected ahead of the relay to SignalDateChanged below. Qt runs slots in the order of
        // connection, so the labels are refreshed before a host hears of the change.
        connect(pCalendar, &CalendarWidget::SignalDateChanged, this, &BeginEndCalendarWidget::OnDateChanged);
        connect(pCalendar, &CalendarWidget::SignalYearMonthChanged, this, [pColumn] { pColumn->updateMonthLabel(); });
        connect(pCalendar, &CalendarWidget::SignalYearMonthChanged, this,
                &BeginEndCalendarWidget::SignalYearMonthChanged);
        connect(pCalendar, &CalendarWidget::SignalDateChanged, this, &BeginEndCalendarWidget::SignalDateChanged);
        pColumn->updateMonthLabel();
    }
    m_pUi->m_pLabelToday->setText(tr("Today") + ": " + QDate::currentDate().toString("yyyy.MM.dd"));
}

void BeginEndCalendarWidget::SetWithTime()
{
    m_bWithTime = true;
    for (Column *pColumn : {m_pBegin.get(), m_pEnd.get()}) {
        // The unique connections let SetWithTime() run more than once without a click being
        // handled twice. Qt supports this flag for member functions but not for lambdas, so these
        // slots must stay named methods.
        connect(pColumn->pTimeEdit, &TimeEdit::signalClicked, this, &BeginEndCalendarWidget::OnClickedTimeEdit,
                Qt::UniqueConnection);
        connect(pColumn->pCalendar, &CalendarWidget::SignalClicked, this, &BeginEndCalendarWidget::OnHidePopupTimeWnd,
                Qt::UniqueConnection);
        connect(pColumn->pCalendar, &CalendarWidget::SignalYearMonthChanged, this,
                &BeginEndCalendarWidget::OnHidePopupTimeWnd, Qt::UniqueConnection);
        pColumn->pTimeFrame->show();
    }
}

void BeginEndCalendarWidget::SetDate(const QDate &begin, const QDate &end)
{
    // Moving a calendar can emit signals that are relayed to the host, and a slot there may delete
    // this widget. The guard then turns null and the end column, gone with the widget, is left
    // alone.
    const QPointer<BeginEndCalendarWidget> guard(this);
    // The baseline is set before the calendar moves, so a slot that runs during the move already
    // finds the new one. It keeps the date as passed in, whatever the calendar makes of it.
    m_pBegin->dtLoaded = begin;
    m_pBegin->pCalendar->SetSelectedDate(begin);
    if (!guard)
        return;
    m_pEnd->dtLoaded = end;
    m_pEnd->pCalendar->SetSelectedDate(end);
}

void BeginEndCalendarWidget::SetDateTime(const QDateTime &begin, const QDateTime &end)
{
    const QPointer<BeginEndCalendarWidget> guard(this);
    // Loads the dates together with their baselines, and may end with this widget deleted, hence
    // the check before the times are touched.
    SetDate(begin.date(), end.date());
    if (!guard)
        return;
    m_pBegin->tmLoaded = begin.time();
    m_pBegin->pTimeEdit->setTime(begin.time());
    m_pEnd->tmLoaded = end.time();
    m_pEnd->pTimeEdit->setTime(end.time());
}

void BeginEndCalendarWidget::SetDateRange(const QDate &min, const QDate &max)
{
    const QPointer<BeginEndCalendarWidget> guard(this);
    m_pBegin->pCalendar->SetDateRange(min, max);
    if (guard)
        m_pEnd->pCalendar->SetDateRange(min, max);
}

// Only the dates limit the calendars. The times of day in `min` and `max` are not used.
void BeginEndCalendarWidget::SetDateTimeRange(const QDateTime &min, const QDateTime &max)
{
    SetDateRange(min.date(), max.date());
}

QDate BeginEndCalendarWidget::GetSelectedBeginDate() const
{
    return m_pBegin->pCalendar->GetSelectedDate();
}

QDate BeginEndCalendarWidget::GetSelectedEndDate() const
{
    return m_pEnd->pCalendar->GetSelectedDate();
}

// This and the three getters below report the page on show, not the month of the selected date.
int BeginEndCalendarWidget::GetBeginYearShown() const
{
    return m_pBegin->pCalendar->GetYearShown();
}

int BeginEndCalendarWidget::GetBeginMonthShown() const
{
    return m_pBegin->pCalendar->GetMonthShown();
}

int BeginEndCalendarWidget::GetEndYearShown() const
{
    return m_pEnd->pCalendar->GetYearShown();
}

int BeginEndCalendarWidget::GetEndMonthShown() const
{
    return m_pEnd->pCalendar->GetMonthShown();
}

// Marks belong to one calendar: a day marked here stays unmarked in the end calendar, even when
// both show the same month.
void BeginEndCalendarWidget::SetBeginCalendarDayMarkColor(const QDate &date, const QColor &color)
{
    m_pBegin->pCalendar->SetDayMarkColor(date, color);
}

void BeginEndCalendarWidget::SetEndCalendarDayMarkColor(const QDate &date, const QColor &color)
{
    m_pEnd->pCalendar->SetDayMarkColor(date, color);
}

void BeginEndCalendarWidget::ClearBeginMark()
{
    m_pBegin->pCalendar->ClearAllDayMark();
}

void BeginEndCalendarWidget::ClearEndMark()
{
    m_pEnd->pCalendar->ClearAllDayMark();
}

void BeginEndCalendarWidget::mousePressEvent(QMouseEvent *pEvent)
{
    OnHidePopupTimeWnd();
    QWidget::mousePressEvent(pEvent);
}

// Closes the time grids along with the widget, so none stays open after its time field has gone
// from view.
void BeginEndCalendarWidget::hideEvent(QHideEvent *pEvent)
{
    QWidget::hideEvent(pEvent);
    OnHidePopupTimeWnd();
}

void BeginEndCalendarWidget::OnClickedTimeEdit()
{
    // The other side's grids close first, so the two sides are not open together. Any sender but
    // the begin field, including none on a direct call, counts as the end side.
    const bool bBegin = sender() == m_pBegin->pTimeEdit;
    (bBegin ? m_pEnd : m_pBegin)->grids.hide();
    (bBegin ? m_pBegin : m_pEnd)->grids.open();
}

void BeginEndCalendarWidget::OnHidePopupTimeWnd()
{
    m_pBegin->grids.hide();
    m_pEnd->grids.hide();
}

void BeginEndCalendarWidget::OnClickedConfirmBtn()
{
    if (m_bWithTime)
        ConfirmDateTimes();
    else
        ConfirmDates();
}

void BeginEndCalendarWidget::ConfirmDateTimes()
{
    const QDateTime begin = m_pBegin->picked();
    const QDateTime end = m_pEnd->picked();
    // The comparison is exact, time of day included, so changing only a time is enough to count as
    // a change.
    const bool bChanged = begin.date() != m_pBegin->dtLoaded || end.date() != m_pEnd->dtLoaded
                          || begin.time() != m_pBegin->tmLoaded || end.time() != m_pEnd->tmLoaded;
    // Tested before the order of the two ends, so a loaded period that was left alone is never
    // refused, even if it is reversed. The click itself is still relayed to the host by
    // SignalClickedConfirmBtn.
    if (!bChanged)
        return;
    // Equal ends are refused too: 09:00 to 09:00 on one day fails, while 09:00 to 09:01 passes.
    if (begin >= end)
        Refuse();
    else
        emit SignalDateTimeChanged(begin, end);
}

void BeginEndCalendarWidget::ConfirmDates()
{
    const QDate begin = GetSelectedBeginDate();
    const QDate end = GetSelectedEndDate();
    if (begin == m_pBegin->dtLoaded && end == m_pEnd->dtLoaded)
        return;
    // The begin must lie strictly before the end, so 5 May on both sides is refused and 5 May to 6
    // May is emitted.
    if (begin < end)
        emit SignalDateChanged(begin, end);
    else
        Refuse();
}

void BeginEndCalendarWidget::Refuse()
{
    InformationDlg::ShowInformationAtScreenRightBottom(tr("The start time should be earlier than the end time."), this,
                                                       false, false, false);
}

void BeginEndCalendarWidget::OnPrevMonthClicked()
{
    MoveMonth(-1);
}

void BeginEndCalendarWidget::OnNextMonthClicked()
{
    MoveMonth(1);
}

void BeginEndCalendarWidget::MoveMonth(int iMonths)
{
    const bool bBegin = sender() == m_pBegin->pPrev || sender() == m_pBegin->pNext;
    Column *pColumn = bBegin ? m_pBegin.get() : m_pEnd.get();
    // Steps from the selected date, not from the page on show. addMonths() shortens the day where
    // the target month needs it: 31 January moves to 28 or 29 February, and a step back then gives
    // that day in January, not the 31st.
    const QDate date = pColumn->pCalendar->GetSelectedDate().addMonths(iMonths);
    const QPointer<BeginEndCalendarWidget> guard(this);
    pColumn->pCalendar->SetSelectedDate(date);
    // Moving the begin starts the period again on its new day.
    if (guard && bBegin)
        m_pEnd->pCalendar->SetSelectedDate(date);
}

void BeginEndCalendarWidget::OnDateChanged(QDate, QDate)
{
    // The labels name the pages, not the picked days, so a dragged range changes them no more than a day does.
    UpdateMonthLabels();
}

void BeginEndCalendarWidget::UpdateMonthLabels()
{
    m_pBegin->updateMonthLabel();
    m_pEnd->updateMonthLabel();
}

} // namespace vorel
