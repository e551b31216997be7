#pragma once

#include <vorel/Controls/FancyLineEdit.h>

#include <QDateTime>

namespace vorel {

class BeginEndCalendarTimePopup;

/// A read-only field that shows a date-time range as "yyyy.MM.dd hh:mm:ss-yyyy.MM.dd hh:mm:ss" and picks it
/// in a begin/end calendar with time fields, opened from the calendar button at its right end.
///
/// A range is taken only through Confirm or setDateTimeRange(), and only when its end falls within seven
/// calendar days of its begin (the times of day play no part); a longer one is refused with the message
/// "The time range out of 7 days." in the bottom-right toast. The order is the drop-down's to check. The text
/// stays empty until a range is first set, while the stored range starts as now to now, in whole seconds.
///
/// The host can mark recorded days on the two calendars and reload its marks when signalCalendarShow() or
/// signalYearMonthChanged() says that other months are about to be seen.
///
/// The button shows the resource ":/vorel/ComboBox/Images/ComboBox/DateBox.png".
class HALVEX_EXPORT RangeDateTimeEdit : public FancyLineEdit
{
    Q_OBJECT

public:
    explicit RangeDateTimeEdit(QWidget *parent = nullptr);
    ~RangeDateTimeEdit() override;

    void setDateTimeRange(const QDateTime &dtBegin, const QDateTime &dtEnd);
    void getDateTimeRange(QDateTime &dtBegin, QDateTime &dtEnd);

    void clearBeginMark();
    void clearEndMark();
    /// Replaces the day's mark on the begin or end calendar.
    void setBeginCalendarDayMarkColor(const QDate &date, const QColor &color);
    void setEndCalendarDayMarkColor(const QDate &date, const QColor &color);

    /// The days selected in the drop-down, which need not be the stored range.
    QDate getSelectedBeginDate();
    QDate getSelectedEndDate();
    int getBeginYearShown() const;
    int getBeginMonthShown() const;
    int getEndYearShown() const;
    int getEndMonthShown() const;

Q_SIGNALS:
    /// The drop-down is about to show, loaded with the stored range.
    void signalCalendarShow();
    /// A day or a dragged range was picked on either calendar of the drop-down, also while it loads.
    void signalDateChanged(QDate dtBegin, QDate dtEnd);
    /// Either calendar of the drop-down shows another month, also while it loads.
    void signalYearMonthChanged(int iYear, int iMonth);
    /// The stored range changed.
    void signalDataTimeChanged(QDateTime dtBegin, QDateTime dtEnd);

private Q_SLOTS:
    void onShowCalendar();
    void onDateTimeChanged(QDateTime dtBegin, QDateTime dtEnd);

private:
    BeginEndCalendarTimePopup *m_pPopup = nullptr;
    QDateTime m_dtBegin;
    QDateTime m_dtEnd;
};

} // namespace vorel
