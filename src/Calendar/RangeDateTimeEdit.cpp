#include <vorel/Calendar/RangeDateTimeEdit.h>

#include "Calendar/EditPopups.h"
#include "Calendar/PopupAnchor.h"

#include <vorel/Dialogs/InformationDlg.h>

#include <QPointer>

namespace vorel {
namespace {

constexpr int kLastDayOffset = 6;

QString rangeText(const QDateTime &dtBegin, const QDateTime &dtEnd)
{
    const QString strFormat = "yyyy.MM.dd hh:mm:ss";
    return dtBegin.toString(strFormat) + "-" + dtEnd.toString(strFormat);
}

// The fields show whole seconds; milliseconds they cannot show must not reach the host.
QDateTime nowInSeconds()
{
    const QDateTime now = QDateTime::currentDateTime();
    return now.addMSecs(-now.time().msec());
}

} // namespace

RangeDateTimeEdit::RangeDateTimeEdit(QWidget *parent)
    : FancyLineEdit(parent)
{
    setReadOnly(true);
    SetButtonPixmap(Right, QPixmap(":/vorel/ComboBox/Images/ComboBox/DateBox.png"));
    SetButtonVisible(Right, true);
    SetAutoHideButton(Right, false);
    connect(this, &FancyLineEdit::SignalRightButtonClicked, this, &RangeDateTimeEdit::onShowCalendar);
    m_dtBegin = nowInSeconds();
    m_dtEnd = m_dtBegin;

    m_pPopup = new BeginEndCalendarTimePopup(true, this);
    connect(m_pPopup, &BeginEndCalendarWidget::SignalDateTimeChanged, this, &RangeDateTimeEdit::onDateTimeChanged);
    connect(m_pPopup, &BeginEndCalendarWidget::SignalDateChanged, this, &RangeDateTimeEdit::signalDateChanged);
    connect(m_pPopup, &BeginEndCalendarWidget::SignalYearMonthChanged, this,
            &RangeDateTimeEdit::signalYearMonthChanged);
}

RangeDateTimeEdit::~RangeDateTimeEdit() = default;

void RangeDateTimeEdit::setDateTimeRange(const QDateTime &dtBegin, const QDateTime &dtEnd)
{
    onDateTimeChanged(dtBegin, dtEnd);
}

void RangeDateTimeEdit::getDateTimeRange(QDateTime &dtBegin, QDateTime &dtEnd)
{
    dtBegin = m_dtBegin;
    dtEnd = m_dtEnd;
}

void RangeDateTimeEdit::clearBeginMark()
{
    m_pPopup->ClearBeginMark();
}

void RangeDateTimeEdit::clearEndMark()
{
    m_pPopup->ClearEndMark();
}

void RangeDateTimeEdit::setBeginCalendarDayMarkColor(const QDate &date, const QColor &color)
{
    m_pPopup->SetBeginCalendarDayMarkColor(date, color);
}

void RangeDateTimeEdit::setEndCalendarDayMarkColor(const QDate &date, const QColor &color)
{
    m_pPopup->SetEndCalendarDayMarkColor(date, color);
}

QDate RangeDateTimeEdit::getSelectedBeginDate()
{
    return m_pPopup->GetSelectedBeginDate();
}

QDate RangeDateTimeEdit::getSelectedEndDate()
{
    return m_pPopup->GetSelectedEndDate();
}

int RangeDateTimeEdit::getBeginYearShown() const
{
    return m_pPopup->GetBeginYearShown();
}

int RangeDateTimeEdit::getBeginMonthShown() const
{
    return m_pPopup->GetBeginMonthShown();
}

int RangeDateTimeEdit::getEndYearShown() const
{
    return m_pPopup->GetEndYearShown();
}

int RangeDateTimeEdit::getEndMonthShown() const
{
    return m_pPopup->GetEndMonthShown();
}

void RangeDateTimeEdit::onShowCalendar()
{
    if (m_pPopup->isVisible()) {
        m_pPopup->hide();
        return;
    }
    // Loading relays the calendars' page and day signals to the host, which reloads its marks on them.
    const QPointer<RangeDateTimeEdit> guard(this);
    m_pPopup->SetDateTime(m_dtBegin, m_dtEnd);
    if (!guard)
        return;
    emit signalCalendarShow();
    if (guard)
        detail::showBelow(this, m_pPopup);
}

void RangeDateTimeEdit::onDateTimeChanged(QDateTime dtBegin, QDateTime dtEnd)
{
    if (dtEnd.date() > dtBegin.date().addDays(kLastDayOffset)) {
        InformationDlg::ShowInformationAtScreenRightBottom(tr("The time range out of 7 days."), this, false, false,
                                                           false);
        return;
    }
    setText(rangeText(dtBegin, dtEnd));
    if (dtBegin == m_dtBegin && dtEnd == m_dtEnd)
        return;
    m_dtBegin = dtBegin;
    m_dtEnd = dtEnd;
    emit signalDataTimeChanged(dtBegin, dtEnd);
}

} // namespace vorel
