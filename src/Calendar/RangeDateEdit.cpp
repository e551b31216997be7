#include <vorel/Calendar/RangeDateEdit.h>

#include "Calendar/EditPopups.h"
#include "Calendar/PopupAnchor.h"

namespace vorel {

RangeDateEdit::RangeDateEdit(QWidget *parent)
    : FancyLineEdit(parent)
{
    setReadOnly(true);
    SetButtonPixmap(Right, QPixmap(":/Dunmoor/ComboBox/Images/Public/Control/ComboBox/DateBox.png"));
    SetButtonVisible(Right, true);
    SetAutoHideButton(Right, false);
    m_dtBegin = m_dtEnd = QDate::currentDate();
    connect(this, &FancyLineEdit::SignalRightButtonClicked, this, &RangeDateEdit::OnShowCalendar);
}

RangeDateEdit::~RangeDateEdit() = default;

void RangeDateEdit::SetDateRange(const QDate &dtBegin, const QDate &dtEnd)
{
    OnDateChanged(dtBegin, dtEnd);
}

void RangeDateEdit::GetDateRange(QDate &dtBegin, QDate &dtEnd)
{
    dtBegin = m_dtBegin;
    dtEnd = m_dtEnd;
}

void RangeDateEdit::OnShowCalendar()
{
    if (!m_pPopup) {
        m_pPopup = new BeginEndCalendarTimePopup(false, this);
        connect(m_pPopup, &BeginEndCalendarWidget::SignalDateChanged, this, &RangeDateEdit::OnDateChanged);
        connect(m_pPopup, &BeginEndCalendarWidget::SignalClickedConfirmBtn, this, &RangeDateEdit::OnConfirmed);
    } else if (m_pPopup->isVisible()) {
        m_pPopup->hide();
        return;
    }
    // Loading selects each day on its own calendar, which the popup reports as two one-day picks.
    {
        const QSignalBlocker blocker(m_pPopup);
        m_pPopup->SetDate(m_dtBegin, m_dtEnd);
    }
    m_dtLoadedBegin = m_dtBegin;
    m_dtLoadedEnd = m_dtEnd;
    detail::showBelow(this, m_pPopup);
}

void RangeDateEdit::OnConfirmed()
{
    // A day click takes that day at once, so after clicking away and back to the loaded days the popup shows
    // the loaded period and calls it unchanged while the edit holds a single day. Confirm takes it back.
    const QDate begin = m_pPopup->GetSelectedBeginDate();
    const QDate end = m_pPopup->GetSelectedEndDate();
    if (begin == m_dtLoadedBegin && end == m_dtLoadedEnd && begin < end)
        OnDateChanged(begin, end);
}

void RangeDateEdit::OnDateChanged(QDate dtBegin, QDate dtEnd)
{
    setText(dtBegin.toString("yyyy.MM.dd") + "-" + dtEnd.toString("yyyy.MM.dd"));
    if (dtBegin == m_dtBegin && dtEnd == m_dtEnd)
        return;
    m_dtBegin = dtBegin;
    m_dtEnd = dtEnd;
    emit SignalDateChanged(dtBegin, dtEnd);
}

} // namespace vorel
