#pragma once

#include <vorel/Calendar/BeginEndCalendarWidget.h>
#include <vorel/Calendar/CalendarTimeWidget.h>

namespace vorel {

/// The date-time edit's drop-down: a calendar with time that closes on Confirm. A press on the edit's arrow
/// while it is open only closes it.
class ComplexCalendarTimePopup : public CalendarTimeWidget
{
    Q_OBJECT

public:
    explicit ComplexCalendarTimePopup(QWidget *parent);
    ~ComplexCalendarTimePopup() override;

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;

private Q_SLOTS:
    void OnClickedConfirmBtn();
};

/// The range edits' drop-down: a begin/end calendar, with or without time, that closes on Confirm, also after a
/// refusal. A press outside only closes it and reaches nothing under the cursor.
class BeginEndCalendarTimePopup : public BeginEndCalendarWidget
{
    Q_OBJECT

public:
    BeginEndCalendarTimePopup(bool bWithTime, QWidget *parent);
    ~BeginEndCalendarTimePopup() override;

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;

private Q_SLOTS:
    void OnClickedConfirmBtn();
};

} // namespace vorel
