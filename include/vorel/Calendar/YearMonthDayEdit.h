#pragma once

#include <vorel/Export.h>

#include <QDateEdit>

namespace vorel {

class CalendarTimePopup;

/// A date field, in QDateEdit's own format, whose drop-down is the library's month calendar.
///
/// A press with any button on the arrow or the frame opens the drop-down (Qt's own calendar never shows).
/// Moving the selection there sets the field at once, a click on a day sets it and closes the drop-down, and
/// Escape closes it and puts back the date the field had when it opened. Opening changes nothing by itself.
/// The drop-down is made on the first press, is a child of the field and takes the field's range and date
/// before every showing.
class HALVEX_EXPORT YearMonthDayEdit : public QDateEdit
{
    Q_OBJECT

public:
    explicit YearMonthDayEdit(QWidget *parent = nullptr);
    explicit YearMonthDayEdit(const QDate &date, QWidget *parent = nullptr);
    ~YearMonthDayEdit() override;

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;

private:
    void init();

    CalendarTimePopup *m_pPopup = nullptr;
};

} // namespace vorel
