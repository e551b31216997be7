#pragma once

#include <vorel/Calendar/CalendarData.h>

#include <QAbstractTableModel>
#include <QDate>
#include <QMap>
#include <QPointer>
#include <QTextCharFormat>

class QWidget;

namespace vorel {

/// One month page of a calendar as a table, and the calendar's date state.
///
/// The page has seven day columns and six rows of days, below an optional row of day names. Every page begins
/// with at least one day of the previous month. Colours, font and day names come from the view the model is
/// shown in, so SetView() must come before the first question about data.
class CalendarModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int kDayRows = 6;
    static constexpr int kDayColumns = 7;

    explicit CalendarModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    /// These four store nothing: they announce a change of the page's shape that the caller makes.
    bool insertRows(int iFirst, int iCount, const QModelIndex &parent = {}) override;
    bool insertColumns(int iFirst, int iCount, const QModelIndex &parent = {}) override;
    bool removeRows(int iFirst, int iCount, const QModelIndex &parent = {}) override;
    bool removeColumns(int iFirst, int iCount, const QModelIndex &parent = {}) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    /// Invalid outside the day cells, and for the neighbouring months' days while they are not shown.
    QDate DateForCell(int iRow, int iColumn) const;
    /// Sets both to -1 when the date is invalid or not on the page. Either pointer may be null.
    void CellForDate(const QDate &date, int *pRow, int *pColumn) const;
    /// The cell's index; invalid when the date has no cell.
    QModelIndex IndexForDate(const QDate &date) const;
    int DayOfWeekForColumn(int iColumn) const;
    int ColumnForDayOfWeek(int iDay) const;
    /// The 1st of the shown month; invalid when the shown month is not a real one.
    QDate ReferenceDate() const;
    int ColumnForFirstOfMonth(const QDate &date) const;
    /// The first and last days of the page, shown or not; invalid for an invalid page.
    QDate FirstDateOnPage() const;
    QDate LastDateOnPage() const;
    /// Where paging and the wheel start from: the focused date when it is in the shown month, else the 1st of
    /// that month, else (on an invalid page) the selected date.
    QDate NavigationBase(const QDate &focused) const;

    QString DayName(Qt::DayOfWeek day) const;
    QTextCharFormat FormatForCell(int iRow, int iColumn) const;

    QDate GetDate() const { return m_dtSelected; }
    /// Clamps the date into the bounds and makes the range that one day. Emits SignalDateChanged() whenever
    /// the argument differs from the selected date, even if clamping keeps it.
    void SetDate(const QDate &date);
    QDate GetBeginDate() const { return m_dtBegin; }
    QDate GetEndDate() const { return m_dtEnd; }
    /// Stores the range as given.
    void SetSelectedRange(const QDate &dtBegin, const QDate &dtEnd);

    QDate GetMinimumDate() const { return m_dtMinimum; }
    QDate GetMaximumDate() const { return m_dtMaximum; }
    void SetMinimumDate(const QDate &date);
    void SetMaximumDate(const QDate &date);
    void SetDateRange(const QDate &dtMin, const QDate &dtMax);

    int GetShownYear() const { return m_iShownYear; }
    int GetShownMonth() const { return m_iShownMonth; }
    void SetShownYearMonth(int iYear, int iMonth);

    Qt::DayOfWeek GetFirstColumnDay() const { return m_firstDay; }
    void SetFirstColumnDay(Qt::DayOfWeek day);

    struCalendarData::HorizontalHeaderFormat GetHorizontalHeaderFormat() const { return m_headerFormat; }
    void SetHorizontalHeaderFormat(struCalendarData::HorizontalHeaderFormat format);

    bool GetShowOtherDays() const { return m_bShowOtherDays; }
    void SetShowOtherDays(bool bShow) { m_bShowOtherDays = bShow; }

    QTextCharFormat GetWeekdayFormat(Qt::DayOfWeek day) const { return m_weekdayFormats.value(day); }
    void SetWeekdayFormat(Qt::DayOfWeek day, const QTextCharFormat &format) { m_weekdayFormats[day] = format; }
    QMap<QDate, QTextCharFormat> GetDateFormats() const { return m_dateFormats; }
    QTextCharFormat GetDateFormat(const QDate &date) const { return m_dateFormats.value(date); }
    void SetDateFormat(const QDate &date, const QTextCharFormat &format) { m_dateFormats[date] = format; }
    void ClearDateFormats() { m_dateFormats.clear(); }
    QTextCharFormat GetHeaderFormat() const { return m_headerTextFormat; }
    void SetHeaderFormat(const QTextCharFormat &format) { m_headerTextFormat = format; }

    void SetView(QWidget *pView) { m_pView = pView; }
    /// Tells the view that every cell and both headers may have changed.
    void InternalUpdate();

Q_SIGNALS:
    void SignalDateChanged(QDate dtBegin, QDate dtEnd);

private:
    /// The date the cell stands for, whether the neighbouring months are shown or not.
    QDate PageDate(int iRow, int iColumn) const;
    bool IsHeaderCell(int iRow) const;
    void ClampSelected();

    int m_iFirstColumn = 0;
    int m_iFirstRow = 1;
    QDate m_dtSelected;
    QDate m_dtMinimum;
    QDate m_dtMaximum;
    int m_iShownYear = 0;
    int m_iShownMonth = 0;
    Qt::DayOfWeek m_firstDay = Qt::Sunday;
    struCalendarData::HorizontalHeaderFormat m_headerFormat = struCalendarData::SingleLetterDayNames;
    bool m_bShowOtherDays = true;
    QMap<int, QTextCharFormat> m_weekdayFormats;
    QMap<QDate, QTextCharFormat> m_dateFormats;
    QTextCharFormat m_headerTextFormat;
    QPointer<QWidget> m_pView;
    QDate m_dtBegin;
    QDate m_dtEnd;
};

} // namespace vorel
