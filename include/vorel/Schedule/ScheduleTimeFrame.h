#pragma once

#include <vorel/Export.h>

#include <QFrame>
#include <QTime>

#include <memory>

namespace vorel {

/// The small bar in which the user types the begin and end of a schedule period, "HH:mm - HH:mm  OK".
///
/// The week grid places it under the period that was touched. OK, Return, Enter and Select report the two
/// times with SignalEditingFinished(); Escape is swallowed, so that it cannot close a dialog behind the bar.
/// Seconds are dropped: a period ending at 23:59:59 shows 23:59. Style-sheet hooks: "CScheduleTimeFrame",
/// "m_pEditStartTime", "m_pLabelTo", "m_pEditStopTime" and "m_pBtnOk".
class HALVEX_EXPORT ScheduleTimeFrame : public QFrame
{
    Q_OBJECT

public:
    explicit ScheduleTimeFrame(QWidget *parent = nullptr);
    ~ScheduleTimeFrame() override;

    /// Shows the hours and minutes of the two times.
    void SetTimes(const QTime &start, const QTime &stop);

Q_SIGNALS:
    void SignalEditingFinished(QTime tmStartTime, QTime tmStopTime);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private Q_SLOTS:
    void OnOkBtnClick();

private:
    struct Form;

    std::unique_ptr<Form> m_pForm;
};

} // namespace vorel
