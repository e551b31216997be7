#pragma once

#include <QDate>
#include <QWidget>

namespace vorel {

class CalendarWidget;

/// The drop-down calendar of a date edit. Every change of the selection is reported at once, a clicked day is
/// reported and closes the popup, and closing without a pick (a press outside after no change, or Escape after
/// any) hands back the date that was set before opening.
class CalendarTimePopup : public QWidget
{
    Q_OBJECT

public:
    explicit CalendarTimePopup(QWidget *parent);
    ~CalendarTimePopup() override;

    /// Replaces the calendar shown; the popup takes it and deletes the one before.
    void SetCalendarWidget(CalendarWidget *pCalendar);
    /// The date handed back on closing without a pick. Selecting it in the calendar counts as no pick.
    void SetDate(const QDate &date);
    void SetDateRange(const QDate &min, const QDate &max);
    void SetFirstDayOfWeek(Qt::DayOfWeek day);

Q_SIGNALS:
    void activated(QDate date);
    void newDateSelected(QDate newDate);
    void hidingCalendar(QDate oldDate);
    /// A release or the closing: the edit can let its arrow button up.
    void resetButton();

protected:
    bool event(QEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;

private Q_SLOTS:
    void dateSelected(QDate date);
    void dateSelectionChanged();

private:
    CalendarWidget *m_pCalendar = nullptr;
    QDate m_dtOld;
    bool m_bDateChanged = false;
};

} // namespace vorel
