/*
 * Turns a shown year and month into a grid of day cells and keeps the selected date, the selected
 * range and the allowed bounds. Views ask through data() and flags(), which map a cell to a date
 * with DateForCell() and build its look with FormatForCell(); CellForDate() is the way back from a
 * date to a cell. Both directions rest on ReferenceDate() and ColumnForFirstOfMonth() and must
 * place the page alike. Setters that change the bounds or the page's layout end in
 * InternalUpdate(), while those for the selection emit SignalDateChanged().
 */
#include "Calendar/CalendarModel.h"

#include <QLocale>
#include <QWidget>

namespace vorel {
namespace {

constexpr int kDaysPerWeek = 7;

// Disabled wins over the window's activity, so a disabled view in the active window still gets the
// disabled colours.
QPalette::ColorGroup colorGroupOf(const QWidget *pView)
{
    if (!pView->isEnabled())
        return QPalette::Disabled;
    return pView->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

} // namespace

// The shown month and the range are taken from m_dtSelected, which works because the class
// declares m_dtSelected ahead of them: members are initialised in declaration order.
CalendarModel::CalendarModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_dtSelected(QDate::currentDate())
    , m_dtMinimum(QDate::fromJulianDay(1))
    , m_dtMaximum(7999, 12, 31)
    , m_iShownYear(m_dtSelected.year())
    , m_iShownMonth(m_dtSelected.month())
    , m_dtBegin(m_dtSelected)
    , m_dtEnd(m_dtSelected)
{}

int CalendarModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: cells have no children, or item views would descend into them.
    return parent.isValid() ? 0 : m_iFirstRow + kDayRows;
}

int CalendarModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_iFirstColumn + kDayColumns;
}

QVariant CalendarModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int iRow = index.row();
    const int iColumn = index.column();
    switch (role) {
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::DisplayRole: {
        // Header cells take a day name. The rest show the day number, or an empty text where
        // DateForCell() has no date to give.
        if (IsHeaderCell(iRow) && iColumn >= m_iFirstColumn && iColumn < m_iFirstColumn + kDayColumns)
            return DayName(Qt::DayOfWeek(DayOfWeekForColumn(iColumn)));
        const QDate date = DateForCell(iRow, iColumn);
        return date.isValid() ? QString::number(date.day()) : QString();
    }
    case Qt::ToolTipRole:
        return FormatForCell(iRow, iColumn).toolTip();
    case Qt::FontRole:
        return FormatForCell(iRow, iColumn).font();
    case Qt::BackgroundRole:
        // Only the colour is handed out, so a pattern or gradient set in a format does not reach
        // the view.
        return FormatForCell(iRow, iColumn).background().color();
    case Qt::ForegroundRole:
        return FormatForCell(iRow, iColumn).foreground().color();
    default:
        return {};
    }
}

bool CalendarModel::insertRows(int iFirst, int iCount, const QModelIndex &parent)
{
    // Qt expects the last row inclusive, hence the - 1: one row at 0 is announced as 0 to 0.
    beginInsertRows(parent, iFirst, iFirst + iCount - 1);
    endInsertRows();
    return true;
}

bool CalendarModel::insertColumns(int iFirst, int iCount, const QModelIndex &parent)
{
    beginInsertColumns(parent, iFirst, iFirst + iCount - 1);
    endInsertColumns();
    return true;
}

bool CalendarModel::removeRows(int iFirst, int iCount, const QModelIndex &parent)
{
    beginRemoveRows(parent, iFirst, iFirst + iCount - 1);
    endRemoveRows();
    return true;
}

bool CalendarModel::removeColumns(int iFirst, int iCount, const QModelIndex &parent)
{
    beginRemoveColumns(parent, iFirst, iFirst + iCount - 1);
    endRemoveColumns();
    return true;
}

Qt::ItemFlags CalendarModel::flags(const QModelIndex &index) const
{
    const QDate date = DateForCell(index.row(), index.column());
    // Both bounds are themselves allowed. Cells without a date, such as the day names, keep the
    // default flags because the test needs a valid date.
    if (date.isValid() && (date < m_dtMinimum || date > m_dtMaximum))
        return Qt::NoItemFlags;
    return QAbstractTableModel::flags(index);
}

QDate CalendarModel::PageDate(int iRow, int iColumn) const
{
    if (iRow < m_iFirstRow || iRow >= m_iFirstRow + kDayRows || iColumn < m_iFirstColumn
        || iColumn >= m_iFirstColumn + kDayColumns)
        return {};
    const QDate reference = ReferenceDate();
    if (!reference.isValid())
        return {};
    const int iFirstColumn = ColumnForFirstOfMonth(reference);
    // A month that begins in the first column still starts the page with a week of the previous month.
    if (iFirstColumn - m_iFirstColumn < 1)
        --iRow;
    // Counts days from the reference date. With Sunday first and a header row, 1 March 2024 is a
    // Friday in column 5, so cell (1, 0) gives 0 + 0 - 5 - 1 + 1 = -5, which is 25 February. 1
    // September 2024 is a Sunday in column 0, so the row was lowered by one and the same cell
    // gives -7, which is 25 August.
    const int iOffset = kDaysPerWeek * (iRow - m_iFirstRow) + iColumn - iFirstColumn - reference.day() + 1;
    return reference.addDays(iOffset);
}

QDate CalendarModel::DateForCell(int iRow, int iColumn) const
{
    const QDate date = PageDate(iRow, iColumn);
    // The neighbouring months' days are dropped here and not in PageDate(), which must still know
    // them to find the ends of the page.
    if (!m_bShowOtherDays && date.isValid() && date.month() != m_iShownMonth)
        return {};
    return date;
}

// The inverse of PageDate(). It ignores whether other months' days are shown, so such a date still
// gets its cell although DateForCell() returns none for that cell.
void CalendarModel::CellForDate(const QDate &date, int *pRow, int *pColumn) const
{
    // Set first, so that each early return below leaves "not found" behind.
    if (pRow)
        *pRow = -1;
    if (pColumn)
        *pColumn = -1;
    if (!pRow && !pColumn)
        return;
    const QDate reference = ReferenceDate();
    if (!reference.isValid() || !date.isValid())
        return;

    const int iFirstColumn = ColumnForFirstOfMonth(reference);
    // The distance in days from the page's unshifted first cell. 15 March 2024, Sunday first,
    // gives 14 - 0 + 5 + 1 - 1 = 19, so column 5 and row 2, which is row 3 of the table once the
    // header row is added.
    const int iPosition = int(reference.daysTo(date)) - m_iFirstColumn + iFirstColumn + reference.day() - 1;
    int iColumn = iPosition % kDaysPerWeek;
    int iRow = iPosition / kDaysPerWeek;
    // C++ division rounds towards zero, so -1 gives column -1 in row 0. The correction makes it
    // column 6 of the row above.
    if (iColumn < 0) {
        iColumn += kDaysPerWeek;
        --iRow;
    }
    // Mirrors the extra leading week in PageDate(). It must come before the range check: 31 August
    // 2024 on the September page has row -1 until this line makes it 0.
    if (iFirstColumn - m_iFirstColumn < 1)
        ++iRow;
    if (iRow < 0 || iRow >= kDayRows || iColumn < 0 || iColumn >= kDayColumns)
        return;
    if (pRow)
        *pRow = iRow + m_iFirstRow;
    if (pColumn)
        *pColumn = iColumn + m_iFirstColumn;
}

QModelIndex CalendarModel::IndexForDate(const QDate &date) const
{
    int iRow = -1;
    int iColumn = -1;
    CellForDate(date, &iRow, &iColumn);
    return iRow < 0 || iColumn < 0 ? QModelIndex() : index(iRow, iColumn);
}

int CalendarModel::DayOfWeekForColumn(int iColumn) const
{
    const int iStep = iColumn - m_iFirstColumn;
    if (iStep < 0 || iStep >= kDaysPerWeek)
        return Qt::Sunday;
    // Qt counts Monday as 1 to Sunday as 7. With Sunday first, column 1 gives 7 + 1 = 8, which
    // wraps to 1, Monday.
    const int iDay = m_firstDay + iStep;
    return iDay > kDaysPerWeek ? iDay - kDaysPerWeek : iDay;
}

// The inverse of DayOfWeekForColumn(): with Sunday first, Monday gives 1 - 7 = -6, then 1 after
// the wrap. A number that is no weekday gives -1.
int CalendarModel::ColumnForDayOfWeek(int iDay) const
{
    if (iDay < Qt::Monday || iDay > Qt::Sunday)
        return -1;
    int iStep = iDay - m_firstDay;
    if (iStep < 0)
        iStep += kDaysPerWeek;
    return iStep + m_iFirstColumn;
}

QDate CalendarModel::ReferenceDate() const
{
    // Takes the first day that exists in the shown month. A month such as 13 has none, so the
    // result is invalid and the page stays without dates.
    for (int iDay = 1; iDay <= 31; ++iDay) {
        const QDate date(m_iShownYear, m_iShownMonth, iDay);
        if (date.isValid())
            return date;
    }
    return {};
}

int CalendarModel::ColumnForFirstOfMonth(const QDate &date) const
{
    // Walks back from any day of the month to the column of its 1st. The 8 is one for days
    // counting from 1, plus a full week that keeps the sum from going negative: Wednesday 20 March
    // 2024, Sunday first, gives (3 - 6 + 8) % 7 = 5, a Friday.
    return (ColumnForDayOfWeek(date.dayOfWeek()) - date.day() % kDaysPerWeek + 8) % kDaysPerWeek;
}

QDate CalendarModel::FirstDateOnPage() const
{
    // Uses PageDate() because this cell belongs to the previous month, for which DateForCell()
    // returns an invalid date while other days are hidden.
    return PageDate(m_iFirstRow, m_iFirstColumn);
}

QDate CalendarModel::LastDateOnPage() const
{
    return PageDate(m_iFirstRow + kDayRows - 1, m_iFirstColumn + kDayColumns - 1);
}

QDate CalendarModel::NavigationBase(const QDate &focused) const
{
    if (focused.isValid() && focused.year() == m_iShownYear && focused.month() == m_iShownMonth)
        return focused;
    const QDate reference = ReferenceDate();
    return reference.isValid() ? reference : m_dtSelected;
}

QString CalendarModel::DayName(Qt::DayOfWeek day) const
{
    // Other header formats leave the name empty, though the header row itself remains unless the
    // format is NoHeader.
    if (m_headerFormat != struCalendarData::SingleLetterDayNames)
        return {};
    const QLocale locale = m_pView ? m_pView->locale() : QLocale();
    QString strName = locale.standaloneDayName(day, QLocale::NarrowFormat);
    // A locale may name no day at all; left() copes with the empty name where at() would not.
    if (strName != locale.dayName(day, QLocale::NarrowFormat))
        return strName;
    return strName.left(1); // clazy:exclude=qstring-left
}

// Builds the look in layers, where a later one replaces only the properties it sets: palette and
// font, header format, weekday format, date format, then the marks for bounds and other months.
// Changing the order changes which one wins.
QTextCharFormat CalendarModel::FormatForCell(int iRow, int iColumn) const
{
    const QPalette palette = m_pView ? m_pView->palette() : QPalette();
    const QPalette::ColorGroup group = m_pView ? colorGroupOf(m_pView) : QPalette::Active;

    QTextCharFormat format;
    format.setFont(m_pView ? m_pView->font() : QFont());
    const bool bHeader = IsHeaderCell(iRow);
    format.setBackground(palette.brush(group, bHeader ? QPalette::AlternateBase : QPalette::Base));
    format.setForeground(palette.brush(group, QPalette::Text));
    if (bHeader)
        format.merge(m_headerTextFormat);

    if (iColumn >= m_iFirstColumn && iColumn < m_iFirstColumn + kDayColumns) {
        const auto weekday = m_weekdayFormats.constFind(DayOfWeekForColumn(iColumn));
        if (weekday != m_weekdayFormats.constEnd())
            format.merge(*weekday);
    }
    if (bHeader)
        return format;

    const QDate date = DateForCell(iRow, iColumn);
    format.merge(m_dateFormats.value(date));
    // Applied after the date's own format, so a day outside the bounds loses a background set for
    // it. An invalid date sorts before every valid one in Qt, so hidden days get this background
    // as well.
    if (date < m_dtMinimum || date > m_dtMaximum)
        format.setBackground(palette.brush(group, QPalette::Window));
    if (date.month() != m_iShownMonth)
        format.setForeground(palette.brush(QPalette::Disabled, QPalette::Text));
    return format;
}

void CalendarModel::SetDate(const QDate &date)
{
    if (date == m_dtSelected)
        return;
    m_dtSelected = date;
    // An invalid date also ends up at the minimum, since it sorts before every valid date. The
    // range is set from the clamped value, and all state is settled before the signal goes out.
    ClampSelected();
    m_dtBegin = m_dtEnd = m_dtSelected;
    emit SignalDateChanged(m_dtSelected, m_dtSelected);
}

// Leaves the selected date as it is and applies no bounds or ordering to the two ends.
void CalendarModel::SetSelectedRange(const QDate &dtBegin, const QDate &dtEnd)
{
    if (dtBegin == m_dtBegin && dtEnd == m_dtEnd)
        return;
    m_dtBegin = dtBegin;
    m_dtEnd = dtEnd;
    emit SignalDateChanged(dtBegin, dtEnd);
}

void CalendarModel::SetMinimumDate(const QDate &date)
{
    if (!date.isValid() || date == m_dtMinimum)
        return;
    m_dtMinimum = date;
    // Keeps the minimum from passing the maximum: with bounds of 1 to 10 May, a new minimum of 20
    // May moves the maximum to 20 May too.
    if (m_dtMaximum < date)
        m_dtMaximum = date;
    ClampSelected();
    InternalUpdate();
}

void CalendarModel::SetMaximumDate(const QDate &date)
{
    if (!date.isValid() || date == m_dtMaximum)
        return;
    m_dtMaximum = date;
    if (m_dtMinimum > date)
        m_dtMinimum = date;
    ClampSelected();
    InternalUpdate();
}

void CalendarModel::SetDateRange(const QDate &dtMin, const QDate &dtMax)
{
    // The two arguments may come in either order.
    m_dtMinimum = qMin(dtMin, dtMax);
    m_dtMaximum = qMax(dtMin, dtMax);
    ClampSelected();
    InternalUpdate();
}

// Turns the page only; the selected date and the range stay. The values are stored unchecked, and
// ReferenceDate() deals with a month that does not exist.
void CalendarModel::SetShownYearMonth(int iYear, int iMonth)
{
    if (iYear == m_iShownYear && iMonth == m_iShownMonth)
        return;
    m_iShownYear = iYear;
    m_iShownMonth = iMonth;
    InternalUpdate();
}

void CalendarModel::SetFirstColumnDay(Qt::DayOfWeek day)
{
    if (day == m_firstDay)
        return;
    m_firstDay = day;
    InternalUpdate();
}

void CalendarModel::SetHorizontalHeaderFormat(struCalendarData::HorizontalHeaderFormat format)
{
    if (format == m_headerFormat)
        return;
    // The row count changes between the announcements, so that views see the old shape before and the new one
    // after.
    if (m_headerFormat == struCalendarData::NoHeader) {
        // Announces row 0 as new. m_iFirstRow then goes from 0 to 1, which takes rowCount() from 6
        // to 7 and moves each day cell down one row.
        beginInsertRows({}, 0, 0);
        m_headerFormat = format;
        m_iFirstRow = 1;
        endInsertRows();
    } else if (format == struCalendarData::NoHeader) {
        beginRemoveRows({}, 0, 0);
        m_headerFormat = format;
        m_iFirstRow = 0;
        endRemoveRows();
    } else {
        m_headerFormat = format;
    }
    InternalUpdate();
}

void CalendarModel::InternalUpdate()
{
    const int iLastRow = m_iFirstRow + kDayRows - 1;
    const int iLastColumn = m_iFirstColumn + kDayColumns - 1;
    // The empty role list tells views that all roles may have changed. With a header row the block
    // runs from (0, 0) to (6, 6).
    emit dataChanged(index(0, 0), index(iLastRow, iLastColumn), {});
    emit headerDataChanged(Qt::Vertical, 0, iLastRow);
    emit headerDataChanged(Qt::Horizontal, 0, iLastColumn);
}

bool CalendarModel::IsHeaderCell(int iRow) const
{
    return m_headerFormat != struCalendarData::NoHeader && iRow == 0;
}

// Adjusts the selected date alone, without a signal and without touching the range; SetDate() does
// both itself afterwards. It relies on the minimum not being above the maximum, which the setters
// for the bounds arrange first.
void CalendarModel::ClampSelected()
{
    if (m_dtSelected < m_dtMinimum)
        m_dtSelected = m_dtMinimum;
    else if (m_dtSelected > m_dtMaximum)
        m_dtSelected = m_dtMaximum;
}

} // namespace vorel
