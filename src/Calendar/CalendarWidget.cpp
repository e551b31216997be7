/*
 * Ties the date model, the day grid and the navigation buttons together and is the place where a
 * requested date becomes the selected one. Requests from the grid and calls from outside change
 * the model first, then ShowYearMonth() turns the page if needed and Update() copies the model's
 * dates into the view's selection. The shown page, the current cell and the selected date are
 * separate: paging moves the first two and leaves the third. Several steps emit signals whose
 * slots may delete the calendar, so the code checks a QPointer before it goes on.
 */
#include <vorel/Calendar/CalendarWidget.h>

#include "Calendar/CalendarModel.h"
#include "Calendar/CalendarView.h"
#include "ui_CalendarWidget.h"

#include <vorel/Common/GuiTextCodec.h>

#include <QHeaderView>
#include <QPointer>
#include <QStyle>

namespace vorel {
namespace {

// Size of a day cell in pixels, applied to both headers of the grid.
constexpr int kColumnWidth = 27;
constexpr int kRowHeight = 25;

void fixSections(QHeaderView *pHeader, int iSize)
{
    // The font-based minimum would otherwise widen 27-pixel columns to the header's idea of a section.
    pHeader->setMinimumSectionSize(1);
    // Fixed sections can be resized neither by the user nor by their contents, so the grid keeps
    // its size from month to month.
    pHeader->setSectionResizeMode(QHeaderView::Fixed);
    pHeader->setSectionsClickable(false);
    pHeader->setDefaultSectionSize(iSize);
}

} // namespace

// Deriving from the generated class lets the form be declared by name alone and completed here.
struct CalendarWidget::Form : Ui::CalendarWidgetUi
{
};

CalendarWidget::CalendarWidget(QWidget *parent)
    : QFrame(parent)
    , m_pForm(std::make_unique<Form>())
{
    m_pForm->setupUi(this);
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Window);
    // The month label takes its language from this locale, so it is set before the label is first
    // filled.
    setLocale(GetGuiLocale());

    m_pModel = new CalendarModel(this);
    QTextCharFormat weekend;
    weekend.setForeground(QBrush(Qt::red));
    m_pModel->SetWeekdayFormat(Qt::Saturday, weekend);
    m_pModel->SetWeekdayFormat(Qt::Sunday, weekend);

    CalendarView *pView = m_pForm->m_pView;
    // setModel() also creates the selection model that Update() and the paging code use, so it has
    // to come before them.
    pView->setModel(m_pModel);
    m_pModel->SetView(pView);
    fixSections(pView->horizontalHeader(), kColumnWidth);
    fixSections(pView->verticalHeader(), kRowHeight);
    pView->setItemDelegate(new CalendarDelegate(this, this));
    // Focus given to the calendar lands on the grid, which handles the cursor keys.
    setFocusProxy(pView);

    connect(m_pModel, &CalendarModel::SignalDateChanged, this, &CalendarWidget::SignalDateChanged);
    connect(pView, &CalendarView::SignalShowDate, this, &CalendarWidget::OnShowDate);
    connect(pView, &CalendarView::SignalChangeDate, this, &CalendarWidget::OnChangeDate);
    connect(pView, &CalendarView::SignalClicked, this, &CalendarWidget::SignalClicked);
    connect(pView, &CalendarView::SignalSelectDate, this, &CalendarWidget::OnSelectDate);
    connect(pView, &CalendarView::SignalEnterCalendar, this, &CalendarWidget::SignalEnterCalendar);
    connect(m_pForm->m_pPrevMonth, &QToolButton::clicked, this, &CalendarWidget::OnPrevMonthClicked);
    connect(m_pForm->m_pNextMonth, &QToolButton::clicked, this, &CalendarWidget::OnNextMonthClicked);
    connect(m_pForm->m_pPrevYear, &QToolButton::clicked, this, &CalendarWidget::OnPrevYearClicked);
    connect(m_pForm->m_pNextYear, &QToolButton::clicked, this, &CalendarWidget::OnNextYearClicked);

    SetHorizontalHeaderFormat(struCalendarData::SingleLetterDayNames);
    // The grid starts with NoSelection and would ignore clicks and cursor keys until this mode is
    // set.
    pView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pModel->SetShowOtherDays(true);
    // The system's habit, not the GUI locale's: operators expect the week to start as on their desktop.
    m_pModel->SetFirstColumnDay(QLocale::system().firstDayOfWeek());
    // ShowYearMonth() does this work on a change of month; here the first page is already set, so
    // selection, label and buttons are filled directly.
    Update();
    UpdateYearMonthLabel();
    UpdateButtonIcons();
    UpdateBtnState();
}

// Defined here because destroying the unique_ptr needs the complete Form type.
CalendarWidget::~CalendarWidget() = default;

QDate CalendarWidget::GetSelectedDate() const
{
    return m_pModel->GetDate();
}

void CalendarWidget::GetSelectedDate(QDate &dtBegin, QDate &dtEnd) const
{
    dtBegin = m_pModel->GetBeginDate();
    dtEnd = m_pModel->GetEndDate();
}

void CalendarWidget::SetSelectedDate(const QDate &date)
{
    // The current cell is compared too, because paging moves it away from the selected date. With
    // 10 May selected and July shown, setting 10 May again still brings May back.
    if (date == GetSelectedDate() && date == GetCurrentDate())
        return;
    if (!date.isValid())
        return;
    // The model's SignalDateChanged is relayed to outside slots, and one of them may delete this
    // calendar.
    QPointer<CalendarWidget> alive(this);
    m_pModel->SetDate(date);
    if (!alive)
        return;
    Update();
    // The date is read back from the model, so page and selection agree with what the model holds.
    if (ShowYearMonth(GetSelectedDate().year(), GetSelectedDate().month()))
        emit SignalSelectionChanged();
}

// Selects a range, and nothing happens if either end is invalid or the same range is already set.
// Unlike the form with one date, it does not emit SignalSelectionChanged itself.
void CalendarWidget::SetSelectedDate(const QDate &dtBegin, const QDate &dtEnd)
{
    if (!dtBegin.isValid() || !dtEnd.isValid())
        return;
    if (dtBegin == m_pModel->GetBeginDate() && dtEnd == m_pModel->GetEndDate())
        return;
    QPointer<CalendarWidget> alive(this);
    // The single date is set first and the range after it, so the range is what remains in the
    // model. Each call may run outside slots, hence a check after both.
    m_pModel->SetDate(dtBegin);
    if (!alive)
        return;
    m_pModel->SetSelectedRange(dtBegin, dtEnd);
    if (!alive)
        return;
    Update();
    ShowYearMonth(GetSelectedDate().year(), GetSelectedDate().month());
}

int CalendarWidget::GetYearShown() const
{
    return m_pModel->GetShownYear();
}

int CalendarWidget::GetMonthShown() const
{
    return m_pModel->GetShownMonth();
}

// Shows another month and keeps the day of the current cell where it can, without touching the
// selected date. The day is read before the page turns, because Update() resets the current cell.
void CalendarWidget::SetCurrentYearMonth(int iYear, int iMonth)
{
    const QDate current = GetCurrentDate();
    int iDay = current.isValid() ? current.day() : 1;
    const QDate first(iYear, iMonth, 1);
    if (first.isValid())
        iDay = qMin(iDay, first.daysInMonth());
    if (!ShowYearMonth(iYear, iMonth))
        return;
    const QModelIndex cell = m_pModel->IndexForDate(QDate(iYear, iMonth, iDay));
    if (cell.isValid())
        m_pForm->m_pView->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
}

void CalendarWidget::ShowNextMonth()
{
    const int iMonth = GetMonthShown();
    // December rolls over into January of the next year: 12/2023 becomes 1/2024.
    SetCurrentYearMonth(iMonth == 12 ? GetYearShown() + 1 : GetYearShown(), iMonth == 12 ? 1 : iMonth + 1);
}

void CalendarWidget::ShowPreviousMonth()
{
    const int iMonth = GetMonthShown();
    SetCurrentYearMonth(iMonth == 1 ? GetYearShown() - 1 : GetYearShown(), iMonth == 1 ? 12 : iMonth - 1);
}

void CalendarWidget::ShowNextYear()
{
    SetCurrentYearMonth(GetYearShown() + 1, GetMonthShown());
}

void CalendarWidget::ShowPreviousYear()
{
    SetCurrentYearMonth(GetYearShown() - 1, GetMonthShown());
}

QDate CalendarWidget::GetMinimumDate() const
{
    return m_pModel->GetMinimumDate();
}

QDate CalendarWidget::GetMaximumDate() const
{
    return m_pModel->GetMaximumDate();
}

void CalendarWidget::SetMinimumDate(const QDate &date)
{
    if (!date.isValid() || date == GetMinimumDate())
        return;
    // Taken before the model changes, since new bounds may move the selected date and
    // AfterBoundsChanged() detects that by comparing.
    const QDate selectedBefore = GetSelectedDate();
    m_pModel->SetMinimumDate(date);
    AfterBoundsChanged(selectedBefore);
}

void CalendarWidget::SetMaximumDate(const QDate &date)
{
    if (!date.isValid() || date == GetMaximumDate())
        return;
    const QDate selectedBefore = GetSelectedDate();
    m_pModel->SetMaximumDate(date);
    AfterBoundsChanged(selectedBefore);
}

void CalendarWidget::SetDateRange(const QDate &dtMin, const QDate &dtMax)
{
    if (!dtMin.isValid() || !dtMax.isValid())
        return;
    if (dtMin == GetMinimumDate() && dtMax == GetMaximumDate())
        return;
    const QDate selectedBefore = GetSelectedDate();
    // Both bounds go to the model in one call, so the selection is checked and reported once for
    // the pair.
    m_pModel->SetDateRange(dtMin, dtMax);
    AfterBoundsChanged(selectedBefore);
}

void CalendarWidget::AfterBoundsChanged(const QDate &dtSelectedBefore)
{
    // The buttons depend on the bounds themselves, so they are refreshed even if the selected date
    // stayed where it was.
    UpdateBtnState();
    if (GetSelectedDate() == dtSelectedBefore)
        return;
    Update();
    if (ShowYearMonth(GetSelectedDate().year(), GetSelectedDate().month()))
        emit SignalSelectionChanged();
}

void CalendarWidget::SetHorizontalHeaderFormat(struCalendarData::HorizontalHeaderFormat format)
{
    if (format == m_pModel->GetHorizontalHeaderFormat())
        return;
    m_pModel->SetHorizontalHeaderFormat(format);
    RefreshLayout();
}

struCalendarData::HorizontalHeaderFormat CalendarWidget::GetHorizontalHeaderFormat() const
{
    return m_pModel->GetHorizontalHeaderFormat();
}

void CalendarWidget::SetOtherDayShown(bool bShown)
{
    if (bShown == m_pModel->GetShowOtherDays())
        return;
    m_pModel->SetShowOtherDays(bShown);
    // The cells keep their size and dates, so a repaint is enough.
    m_pForm->m_pView->viewport()->update();
}

CalendarWidget::SelectionMode CalendarWidget::GetSelectionMode() const
{
    // The value is cast straight across here and in SetSelectionMode(), so both enums must keep
    // the same numbers for the same modes.
    return SelectionMode(m_pForm->m_pView->selectionMode());
}

void CalendarWidget::SetSelectionMode(SelectionMode mode)
{
    m_pForm->m_pView->setSelectionMode(QAbstractItemView::SelectionMode(mode));
    // Single and multiple selection are drawn from different model dates, so the cells are
    // selected anew.
    Update();
}

void CalendarWidget::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    if (day == GetFirstDayOfWeek())
        return;
    m_pModel->SetFirstColumnDay(day);
    Update();
}

Qt::DayOfWeek CalendarWidget::GetFirstDayOfWeek() const
{
    return m_pModel->GetFirstColumnDay();
}

bool CalendarWidget::IsHeaderVisible() const
{
    // isVisible() is also false while the calendar itself is hidden, even if the bar has been
    // switched on.
    return m_pForm->m_pNavBarFrame->isVisible();
}

void CalendarWidget::SetHeaderVisible(bool bVisible)
{
    m_pForm->m_pNavBarFrame->setVisible(bVisible);
    // Tells a surrounding layout that the size hint may have changed with the bar.
    updateGeometry();
}

void CalendarWidget::OnShowDate(QDate date)
{
    UpdateCurrentPage(date);
}

// Handles a click or cursor key from the grid. A day of a neighbouring month also turns the page,
// because the month is taken from the model's new date.
void CalendarWidget::OnChangeDate(QDate date, bool bMultiSelectedDate)
{
    if (!date.isValid())
        return;
    const QDate selectedBefore = GetSelectedDate();
    QPointer<CalendarWidget> alive(this);
    m_pModel->SetDate(date);
    if (!alive || !ShowYearMonth(GetSelectedDate().year(), GetSelectedDate().month()))
        return;
    // Picking the selected day again is not reported, unless a range was showing and has to be
    // redrawn as one day.
    if (GetSelectedDate() == selectedBefore && !bMultiSelectedDate)
        return;
    Update();
    emit SignalSelectionChanged();
}

void CalendarWidget::OnSelectDate(QDate dtBegin, QDate dtEnd)
{
    QPointer<CalendarWidget> alive(this);
    m_pModel->SetSelectedRange(dtBegin, dtEnd);
    if (alive)
        Update();
}

void CalendarWidget::OnPrevMonthClicked()
{
    // Steps from the current cell and not from the selected date, so repeated clicks keep moving
    // on from the page last shown.
    UpdateCurrentPage(m_pModel->NavigationBase(GetCurrentDate()).addMonths(-1));
}

void CalendarWidget::OnNextMonthClicked()
{
    UpdateCurrentPage(m_pModel->NavigationBase(GetCurrentDate()).addMonths(1));
}

void CalendarWidget::OnPrevYearClicked()
{
    UpdateCurrentPage(m_pModel->NavigationBase(GetCurrentDate()).addYears(-1));
}

void CalendarWidget::OnNextYearClicked()
{
    UpdateCurrentPage(m_pModel->NavigationBase(GetCurrentDate()).addYears(1));
}

// Rebuilds the view's selection from the model. clear() also removes the current cell, and outside
// MultiSelection a selected date that is off the page leaves neither a selection nor a current
// cell.
void CalendarWidget::Update()
{
    QItemSelectionModel *pSelection = m_pForm->m_pView->selectionModel();
    pSelection->clear();
    if (GetSelectionMode() != MultiSelection) {
        const QModelIndex cell = m_pModel->IndexForDate(GetSelectedDate());
        if (cell.isValid())
            pSelection->setCurrentIndex(cell, QItemSelectionModel::SelectCurrent);
        return;
    }
    // Only the part of the range that lies on the page costs anything, however long the range is.
    const QDate first = qMax(m_pModel->GetBeginDate(), m_pModel->FirstDateOnPage());
    const QDate last = qMin(m_pModel->GetEndDate(), m_pModel->LastDateOnPage());
    if (!first.isValid() || !last.isValid() || first > last)
        return;
    const QModelIndex lastCell = m_pModel->IndexForDate(last);
    pSelection->select(detail::readingOrderRun(m_pModel->IndexForDate(first), lastCell), QItemSelectionModel::Select);
    pSelection->setCurrentIndex(lastCell, QItemSelectionModel::NoUpdate);
}

// Repaints a single day. A date off the page has no cell and is skipped, and a hidden calendar
// needs no request because it is painted when shown.
void CalendarWidget::UpdateCell(const QDate &date)
{
    if (!date.isValid() || !isVisible())
        return;
    const QModelIndex cell = m_pModel->IndexForDate(date);
    if (cell.isValid())
        m_pForm->m_pView->viewport()->update(m_pForm->m_pView->visualRect(cell));
}

void CalendarWidget::UpdateCells()
{
    if (isVisible())
        m_pForm->m_pView->viewport()->update();
}

void CalendarWidget::UpdateButtonIcons()
{
    const QIcon back = style()->standardIcon(QStyle::SP_ArrowLeft);
    const QIcon forward = style()->standardIcon(QStyle::SP_ArrowRight);
    // In a right-to-left layout going back means going right, so the two arrows change places.
    const bool bMirrored = isRightToLeft();
    m_pForm->m_pPrevMonth->setIcon(bMirrored ? forward : back);
    m_pForm->m_pPrevYear->setIcon(bMirrored ? forward : back);
    m_pForm->m_pNextMonth->setIcon(bMirrored ? back : forward);
    m_pForm->m_pNextYear->setIcon(bMirrored ? back : forward);
}

void CalendarWidget::UpdateBtnState()
{
    const auto isShown = [this](const QDate &date) {
        return date.year() == GetYearShown() && date.month() == GetMonthShown();
    };
    // The backward buttons are disabled on the month of the minimum, the forward ones on that of
    // the maximum. The year buttons stay enabled when less than a year is left, and
    // UpdateCurrentPage() then stops at the bound.
    const bool bPrevious = !isShown(GetMinimumDate());
    const bool bNext = !isShown(GetMaximumDate());
    m_pForm->m_pPrevMonth->setEnabled(bPrevious);
    m_pForm->m_pPrevYear->setEnabled(bPrevious);
    m_pForm->m_pNextMonth->setEnabled(bNext);
    m_pForm->m_pNextYear->setEnabled(bNext);
}

// Turns to the month of the date without selecting it, after pulling the date into the bounds.
// With a minimum of 15 March 2020, a year back from August 2020 asks for August 2019 and shows
// March 2020.
void CalendarWidget::UpdateCurrentPage(QDate date)
{
    if (!date.isValid())
        return;
    if (GetMinimumDate().isValid() && date < GetMinimumDate())
        date = GetMinimumDate();
    if (GetMaximumDate().isValid() && date > GetMaximumDate())
        date = GetMaximumDate();
    if (!ShowYearMonth(date.year(), date.month()))
        return;
    // The current cell is set after the page has turned, because Update() has just cleared or
    // moved it.
    const QModelIndex cell = m_pModel->IndexForDate(date);
    if (cell.isValid())
        m_pForm->m_pView->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
}

QDate CalendarWidget::GetCurrentDate() const
{
    return m_pForm->m_pView->CurrentDate();
}

// Turns the page and returns false if a slot deleted the calendar meanwhile; callers must then
// return without touching any member. A month that is already shown returns true and emits
// nothing.
bool CalendarWidget::ShowYearMonth(int iYear, int iMonth)
{
    if (iYear == GetYearShown() && iMonth == GetMonthShown())
        return true;
    m_pModel->SetShownYearMonth(iYear, iMonth);
    UpdateYearMonthLabel();
    QPointer<CalendarWidget> alive(this);
    emit SignalYearMonthChanged(iYear, iMonth);
    if (!alive)
        return false;
    m_pForm->m_pView->UpdateGeometries();
    // The same cells now stand for other dates, so the selection has to be built again for the new
    // page.
    Update();
    UpdateBtnState();
    return true;
}

void CalendarWidget::UpdateYearMonthLabel()
{
    // The standalone form is the one for a month name without a day, which differs from the form
    // used in a full date in some languages.
    m_pForm->m_pMonthLabel->setText(locale().standaloneMonthName(GetMonthShown(), QLocale::LongFormat));
    // QString::number() writes the year without a group separator, as in 2024.
    m_pForm->m_pYearLabel->setText(QString::number(GetYearShown()));
}

void CalendarWidget::RefreshLayout()
{
    m_pForm->m_pView->viewport()->update();
    // The day names may need other space after a change of format, so the sections are laid out
    // again as well as repainted.
    m_pForm->m_pView->UpdateGeometries();
}

} // namespace vorel
