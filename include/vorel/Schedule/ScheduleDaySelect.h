#pragma once

#include <vorel/Export.h>

#include <QFrame>

#include <memory>

class QButtonGroup;

namespace vorel {

/// The popup in which the user ticks the days that a day of the week is to be copied to.
///
/// Days are numbered from Monday 1 to Sunday 7, and Holiday 8 (the grid's day index plus one). The day being
/// copied is ticked and cannot be unticked; the other ticks stay from one opening to the next as long as the same
/// day is copied. OK reports each other ticked day with SignalCheckedDay(), in the order of the boxes (Monday,
/// Friday, Tuesday, Saturday, Wednesday, Sunday, Thursday, Holiday), and closes the popup; Cancel and a click
/// outside close it without a report. "All" ticks or unticks every day at once and follows the ticks.
///
/// Style-sheet hooks: "ScheduleDaySelect", "pAllChkBox", "pMonChkBox" ... "pHolidayChkBox", "pOkBtn" and
/// "pCancelBtn".
class HALVEX_EXPORT ScheduleDaySelect : public QFrame
{
    Q_OBJECT

public:
    /// Without `bHoliday` the Holiday box is hidden and never reported.
    ScheduleDaySelect(QWidget *parent, bool bHoliday);
    ~ScheduleDaySelect() override;

    /// Makes `iDay` the day being copied: its box is ticked and disabled, every other box unticked. The same day
    /// again changes nothing.
    void SetCurCheckedDay(int iDay);

Q_SIGNALS:
    void SignalCheckedDay(int iDay);

public Q_SLOTS:
    void OnClickOkBtn();
    void OnStateChanged(int);
    void OnAllChkStateChanged(int iState);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    struct Form;

    int m_iCurDay = 0;
    std::unique_ptr<Form> m_pForm;
    QButtonGroup *m_pGroup = nullptr;
};

} // namespace vorel
