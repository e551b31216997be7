#pragma once

#include <vorel/Calendar/CalendarData.h>
#include <vorel/Export.h>

#include <QAbstractItemView>
#include <QColor>
#include <QDate>
#include <QFrame>
#include <QHash>
#include <QMap>
#include <QPixmap>
#include <QTextCharFormat>

#include <memory>

class QStyleOptionViewItem;

namespace vorel {

class CalendarModel;

/// A month calendar of fixed size (191 x 200): a navigation bar with month and year buttons above a page of
/// six weeks.
///
/// Saturday and Sunday are red. A day can carry a coloured mark, drawn as a small triangle in the bottom-right
/// corner of its cell. In MultiSelection mode the calendar shows a range of days (dragged or set), in the other
/// modes one selected date. Paging stops at the minimum and maximum dates; days outside them are greyed and
/// cannot be picked.
///
/// The first day of the week comes from the system locale, the month and day names from the GUI locale that
/// the calendar took when it was built.
///
/// Style-sheet hooks: the bar "m_pNavBarFrame" with "m_pPrevMonth", "m_pMonthLabel", "m_pNextMonth",
/// "m_pPrevYear", "m_pYearLabel", "m_pNextYear", and the day grid "m_pView". The three pixmaps behind the row
/// of day names can be given as `qproperty-m_pixLeftWeek: url(...)` and so on.
class HALVEX_EXPORT CalendarWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QDate GetSelectedDate READ GetSelectedDate WRITE SetSelectedDate)
    Q_PROPERTY(QDate GetMinimumDate READ GetMinimumDate WRITE SetMinimumDate)
    Q_PROPERTY(QDate GetMaximumDate READ GetMaximumDate WRITE SetMaximumDate)
    Q_PROPERTY(Qt::DayOfWeek GetFirstDayOfWeek READ GetFirstDayOfWeek WRITE SetFirstDayOfWeek)
    Q_PROPERTY(SelectionMode GetSelectionMode READ GetSelectionMode WRITE SetSelectionMode)
    Q_PROPERTY(QPixmap m_pixLeftWeek READ GetLeftWeekPixmap WRITE SetLeftWeekPixmap)
    Q_PROPERTY(QPixmap m_pixMidWeek READ GetMidWeekPixmap WRITE SetMidWeekPixmap)
    Q_PROPERTY(QPixmap m_pixRightWeek READ GetRightWeekPixmap WRITE SetRightWeekPixmap)

public:
    enum SelectionMode {
        /// Nothing can be picked with the mouse or the keys.
        NoSelection = QAbstractItemView::NoSelection,
        /// A click picks one date. A drag still reports its range through SignalDateChanged().
        SingleSelection = QAbstractItemView::SingleSelection,
        /// A drag picks a range of days, which stays shown.
        MultiSelection = QAbstractItemView::MultiSelection,
    };
    Q_ENUM(SelectionMode)

    /// Shows today's month with today selected, in SingleSelection mode.
    explicit CalendarWidget(QWidget *parent = nullptr);
    ~CalendarWidget() override;

    QDate GetSelectedDate() const;
    /// The range last set or dragged. It is stored as given: neither ordered nor clamped to the bounds.
    void GetSelectedDate(QDate &dtBegin, QDate &dtEnd) const;
    /// Selects the date, clamped to the bounds, and shows its month. The range becomes that one day.
    /// Emits SignalSelectionChanged(), also when clamping leaves the selection where it was. An invalid date
    /// is ignored.
    void SetSelectedDate(const QDate &date);
    /// Selects `dtBegin` (clamped) and stores the range as given. Emits SignalDateChanged() for each change of
    /// the stored value, but not SignalSelectionChanged(). Ignored when either date is invalid.
    void SetSelectedDate(const QDate &dtBegin, const QDate &dtEnd);

    int GetYearShown() const;
    int GetMonthShown() const;
    /// Shows the month, keeping the day of the focused cell where the month has it. Neither the bounds nor the
    /// validity are checked: month 13 shows an empty page.
    void SetCurrentYearMonth(int iYear, int iMonth);
    void ShowNextMonth();
    void ShowPreviousMonth();
    void ShowNextYear();
    void ShowPreviousYear();

    QDate GetMinimumDate() const;
    QDate GetMaximumDate() const;
    /// Moves the other bound and the selected date along where needed. A moved selection emits
    /// SignalSelectionChanged() but not SignalDateChanged(), and the stored range stays as it was.
    /// Invalid dates are ignored.
    void SetMinimumDate(const QDate &date);
    void SetMaximumDate(const QDate &date);
    /// Both at once; reversed bounds are swapped.
    void SetDateRange(const QDate &dtMin, const QDate &dtMax);

    void SetHorizontalHeaderFormat(struCalendarData::HorizontalHeaderFormat format);
    struCalendarData::HorizontalHeaderFormat GetHorizontalHeaderFormat() const;
    /// Whether the days of the neighbouring months fill the page's first and last rows.
    void SetOtherDayShown(bool bShown);

    /// Gives the date a mark of that colour, replacing the mark it had.
    void SetDayMarkColor(const QDate &date, const QColor &color);
    /// The date's mark; an invalid colour when it has none.
    QColor GetColorByTickType(const QDate &date) const;
    void RemoveDayMark(const QDate &date);
    void RemoveAllDayMarkByColor(const QColor &color);
    void ClearAllDayMark();

    SelectionMode GetSelectionMode() const;
    void SetSelectionMode(SelectionMode mode);

    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    Qt::DayOfWeek GetFirstDayOfWeek() const;

    QTextCharFormat GetHeaderTextFormat() const;
    void SetHeaderTextFormat(const QTextCharFormat &format);
    /// Empty for a weekday without a format of its own.
    QTextCharFormat GetWeekdayTextFormat(Qt::DayOfWeek day) const;
    void SetWeekdayTextFormat(Qt::DayOfWeek day, const QTextCharFormat &format);
    QMap<QDate, QTextCharFormat> GetDateTextFormat() const;
    QTextCharFormat GetDateTextFormat(const QDate &date) const;
    /// An invalid date clears the formats of all dates.
    void SetDateTextFormat(const QDate &date, const QTextCharFormat &format);

    /// The pictures behind the first, the inner and the last cell of the top row. Set them before the calendar
    /// is shown, or repaint it: setting one does not.
    void SetLeftWeekPixmap(const QPixmap &pixmap);
    void SetMidWeekPixmap(const QPixmap &pixmap);
    void SetRightWeekPixmap(const QPixmap &pixmap);
    QPixmap GetLeftWeekPixmap() const;
    QPixmap GetMidWeekPixmap() const;
    QPixmap GetRightWeekPixmap() const;

    /// Whether the navigation bar is visible; false while the calendar itself is hidden.
    bool IsHeaderVisible() const;
    void SetHeaderVisible(bool bVisible);

    /// Paints a cell's day mark and, in the top row, the week pixmaps with the cell's text over them. The grid
    /// calls it after the standard painting of each cell; a subclass may paint more.
    virtual void paintCell(QPainter *pPainter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

Q_SIGNALS:
    /// A date was picked by a click or a key, or set by SetSelectedDate(date) or by a change of the bounds.
    void SignalSelectionChanged();
    /// Every click and every drag of a selectable day, after the change it made.
    void SignalClicked(QDate date);
    /// The selected date changed (both arguments are that date) or the range changed (begin and end as
    /// stored, which a drag gives in order).
    void SignalDateChanged(QDate dtBegin, QDate dtEnd);
    /// Another month is shown.
    void SignalYearMonthChanged(int iYear, int iMonth);
    /// The mouse entered the day grid.
    void SignalEnterCalendar();

protected Q_SLOTS:
    /// Shows the month of the date (the wheel), clamped to the bounds.
    void OnShowDate(QDate date);
    /// Picks a date that was clicked or reached with a key.
    void OnChangeDate(QDate date, bool bMultiSelectedDate);
    /// Takes a dragged range.
    void OnSelectDate(QDate dtBegin, QDate dtEnd);
    void OnPrevMonthClicked();
    void OnNextMonthClicked();
    void OnPrevYearClicked();
    void OnNextYearClicked();

private:
    struct Form;

    void Update();
    void UpdateCell(const QDate &date);
    void UpdateCells();
    void UpdateButtonIcons();
    void UpdateBtnState();
    /// Shows the month of the date, clamped to the bounds, and focuses its cell. An invalid date is ignored.
    void UpdateCurrentPage(QDate date);
    QDate GetCurrentDate() const;
    /// Returns false when a slot deleted the calendar.
    bool ShowYearMonth(int iYear, int iMonth);
    void UpdateYearMonthLabel();
    /// What the three bound setters do once the model has its new bounds.
    void AfterBoundsChanged(const QDate &dtSelectedBefore);
    void RefreshLayout();

    std::unique_ptr<Form> m_pForm;
    QPixmap m_pixLeftWeek;
    QPixmap m_pixMidWeek;
    QPixmap m_pixRightWeek;
    /// At most one mark per date.
    QHash<QDate, QColor> m_dayMarks;
    CalendarModel *m_pModel = nullptr;
};

} // namespace vorel
