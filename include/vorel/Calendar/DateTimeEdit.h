#pragma once

#include <vorel/Export.h>

#include <QDateTimeEdit>

namespace vorel {

class ComplexCalendarTimePopup;

/// A date-time field shown as "yyyy-MM-dd hh:mm:ss" whose drop-down is the library's calendar with time.
///
/// A press with any button on the arrow or the frame opens the drop-down (Qt's own calendar never shows) and
/// first puts the cursor on the year. The value comes back only through the drop-down's Confirm, when it
/// differs from the value the drop-down was opened with; closing it in any other way changes nothing. The
/// drop-down is made on the first press, is a child of the field and takes the field's range and value
/// before every showing.
///
/// Without a valid date given to the constructor the field starts on today.
class HALVEX_EXPORT DateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT

public:
    explicit DateTimeEdit(QWidget *parent = nullptr);
    explicit DateTimeEdit(const QDateTime &dateTime, QWidget *parent = nullptr);
    explicit DateTimeEdit(const QDate &date, QWidget *parent = nullptr);
    /// Today at that time, with the full date range open.
    explicit DateTimeEdit(const QTime &time, QWidget *parent = nullptr);
    /// A time variant is taken as today at that time, with the full date range open.
    DateTimeEdit(const QVariant &value, QVariant::Type parserType, QWidget *parent = nullptr);
    ~DateTimeEdit() override;

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;

private:
    void init(bool bDateGiven);

    ComplexCalendarTimePopup *m_pPopup = nullptr;
};

} // namespace vorel
