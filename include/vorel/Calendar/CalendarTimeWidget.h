#pragma once

#include <vorel/Export.h>

#include <QDateTime>
#include <QWidget>

#include <memory>

namespace Ui {
class CalendarTimeWidgetClassUi;
}

namespace vorel {

namespace detail {
class TimeFieldGrids;
}

/// A month calendar above a "Time:" field and a Confirm button, for picking a date and a time of day together.
///
/// The value is delivered only on Confirm, and only when it differs from the one last given to SetDateTime();
/// that loaded value stays as it was, so a second Confirm emits again. A click into the hour, minute or second
/// of the field offers a grid of values just above it.
///
/// Style-sheet hooks: "CalendarTimeWidgetClassUi" (unless the widget has a name), "m_pCalendarWidget",
/// "m_pTimeBgFrame", "m_pTimeEdit", "m_pConfirmBtn", and the grids "HourTimeEditPopupClass" and
/// "MinuteTimeEditPopupClass".
class HALVEX_EXPORT CalendarTimeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CalendarTimeWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~CalendarTimeWidget() override;

    /// Loads the value that Confirm compares against, and shows it.
    void SetDateTime(const QDateTime &dt);
    /// Writes the shown date and time into `dt`, keeping its Qt::TimeSpec.
    void GetDateTime(QDateTime &dt) const;
    void SetDateRange(const QDate &min, const QDate &max);

Q_SIGNALS:
    /// Confirm with a value (in local time) other than the loaded one; comes before SignalClickedConfirmBtn().
    void SignalDateChanged(QDateTime dtTime);
    /// Every click on Confirm.
    void SignalClickedConfirmBtn();

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;

private Q_SLOTS:
    void OnClickedTimeEdit();
    void OnClickedConfirmBtn();
    void OnHidePopupTimeWnd();

private:
    std::unique_ptr<Ui::CalendarTimeWidgetClassUi> m_pUi;
    QDateTime m_dtLoaded;
    std::unique_ptr<detail::TimeFieldGrids> m_pGrids;
};

} // namespace vorel
