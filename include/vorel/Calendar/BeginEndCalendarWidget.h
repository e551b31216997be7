#pragma once

#include <vorel/Export.h>

#include <QDateTime>
#include <QWidget>

#include <memory>

namespace Ui {
class BeginEndCalendarWidgetClassUi;
}

namespace vorel {

/// A period picked as two dates, or two date-times, side by side: a begin calendar on the left, an end
/// calendar on the right, each under its own month bar and, with time, above its own "Time:" field; below
/// them today's date and Confirm.
///
/// Confirm delivers the period only when it differs from the one last loaded with SetDate() or
/// SetDateTime() and the begin lies strictly before the end; a changed period that does not is refused with
/// the message "The start time should be earlier than the end time." in the bottom-right toast. Confirm never
/// updates the loaded period. Without time a one-day period cannot be confirmed.
///
/// The begin column's month buttons move both calendars to the begin's new date; the end column's move only
/// the end calendar. Each month label shows its calendar's page as "yyyy.MM".
///
/// Style-sheet hooks: "BeginEndCalendarWidgetClassUi" (unless the widget has a name), the columns
/// "m_pBeginHeader" / "m_pEndHeader" with "m_pPrevMonthBegin", "m_pMonthLabelBegin", "m_pNextMonthBegin" and
/// their End twins, "m_pBeginCalendarWidget", "m_pEndCalendarWidget", the time frames "m_pBeginTimeBgFrame" and
/// "m_pEndTimeBgFrame", "m_pLabelToday" and "m_pConfirmBtn".
class HALVEX_EXPORT BeginEndCalendarWidget : public QWidget
{
    Q_OBJECT

public:
    /// Dates only.
    explicit BeginEndCalendarWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    /// The flags have no default, so that (parent, Qt::Popup) cannot be taken for a with-time flag.
    BeginEndCalendarWidget(QWidget *parent, bool bWithTime, Qt::WindowFlags flags);
    ~BeginEndCalendarWidget() override;

    /// Shows the time fields; Confirm then delivers date-times.
    void SetWithTime();

    /// Loads the period that Confirm compares against and selects its days.
    void SetDate(const QDate &begin, const QDate &end);
    void SetDateTime(const QDateTime &begin, const QDateTime &end);
    void SetDateRange(const QDate &min, const QDate &max);
    /// The times are ignored.
    void SetDateTimeRange(const QDateTime &min, const QDateTime &max);

    QDate GetSelectedBeginDate() const;
    QDate GetSelectedEndDate() const;
    int GetBeginYearShown() const;
    int GetBeginMonthShown() const;
    int GetEndYearShown() const;
    int GetEndMonthShown() const;

    void SetBeginCalendarDayMarkColor(const QDate &date, const QColor &color);
    void SetEndCalendarDayMarkColor(const QDate &date, const QColor &color);
    void ClearBeginMark();
    void ClearEndMark();

Q_SIGNALS:
    /// Either calendar's selection changed (both arguments that date) or its dragged range did; and, without
    /// time, a confirmed period.
    void SignalDateChanged(QDate dtBegin, QDate dtEnd);
    /// A confirmed period, with time.
    void SignalDateTimeChanged(QDateTime dtBegin, QDateTime dtEnd);
    /// Every click on Confirm, after the period or the refusal.
    void SignalClickedConfirmBtn();
    /// Either calendar shows another month.
    void SignalYearMonthChanged(int iYear, int iMonth);

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;

private Q_SLOTS:
    void OnClickedTimeEdit();
    void OnHidePopupTimeWnd();
    void OnClickedConfirmBtn();
    void OnPrevMonthClicked();
    void OnNextMonthClicked();
    void OnDateChanged(QDate dtBegin, QDate dtEnd);

private:
    struct Column;

    void init();
    void ConfirmDateTimes();
    void ConfirmDates();
    void MoveMonth(int iMonths);
    void UpdateMonthLabels();
    void Refuse();

    std::unique_ptr<Ui::BeginEndCalendarWidgetClassUi> m_pUi;
    bool m_bWithTime = false;
    std::unique_ptr<Column> m_pBegin;
    std::unique_ptr<Column> m_pEnd;
};

} // namespace vorel
