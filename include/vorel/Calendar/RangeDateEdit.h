#pragma once

#include <vorel/Controls/FancyLineEdit.h>

#include <QDate>

namespace vorel {

class BeginEndCalendarTimePopup;

/// A read-only field that shows a date range as "yyyy.MM.dd-yyyy.MM.dd" and picks it in a begin/end calendar
/// opened from the calendar button at its right end.
///
/// A click on a day in the drop-down takes that day as a one-day range at once; Confirm takes a period whose
/// begin lies before its end. Opening the drop-down changes neither the range nor the text. The text stays
/// empty until a range is first set, while the stored range starts as today to today.
///
/// The button shows the resource ":/Dunmoor/ComboBox/Images/Public/Control/ComboBox/DateBox.png".
class HALVEX_EXPORT RangeDateEdit : public FancyLineEdit
{
    Q_OBJECT

public:
    explicit RangeDateEdit(QWidget *parent = nullptr);
    ~RangeDateEdit() override;

    /// Shows the range, in any order, and stores it; emits SignalDateChanged() when it differs.
    void SetDateRange(const QDate &dtBegin, const QDate &dtEnd);
    void GetDateRange(QDate &dtBegin, QDate &dtEnd);

Q_SIGNALS:
    void SignalDateChanged(QDate dtBegin, QDate dtEnd);

private Q_SLOTS:
    void OnShowCalendar();
    void OnDateChanged(QDate dtBegin, QDate dtEnd);

private:
    void OnConfirmed();

    BeginEndCalendarTimePopup *m_pPopup = nullptr;
    QDate m_dtBegin;
    QDate m_dtEnd;
    /// The range the drop-down was last opened with.
    QDate m_dtLoadedBegin;
    QDate m_dtLoadedEnd;
};

} // namespace vorel
