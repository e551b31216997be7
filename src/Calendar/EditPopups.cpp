#include "Calendar/EditPopups.h"

#include "Calendar/PopupAnchor.h"
#include "Calendar/TimeGrids.h"

#include <QMouseEvent>

namespace vorel {

ComplexCalendarTimePopup::ComplexCalendarTimePopup(QWidget *parent)
    : CalendarTimeWidget(parent, Qt::Popup)
{
    setAttribute(Qt::WA_WindowPropagation);
    connect(this, &CalendarTimeWidget::SignalClickedConfirmBtn, this, &ComplexCalendarTimePopup::OnClickedConfirmBtn);
}

ComplexCalendarTimePopup::~ComplexCalendarTimePopup() = default;

void ComplexCalendarTimePopup::mousePressEvent(QMouseEvent *pEvent)
{
    if (detail::pressOnEditArrow(this, pEvent->globalPos()) || rect().contains(pEvent->pos()))
        setAttribute(Qt::WA_NoMouseReplay);
    detail::hideTimeGrids(this);
    // Skips the base, which would only hide the grids again.
    QWidget::mousePressEvent(pEvent);
}

void ComplexCalendarTimePopup::OnClickedConfirmBtn()
{
    hide();
}

BeginEndCalendarTimePopup::BeginEndCalendarTimePopup(bool bWithTime, QWidget *parent)
    : BeginEndCalendarWidget(parent, bWithTime, Qt::Popup)
{
    setAttribute(Qt::WA_WindowPropagation);
    connect(this, &BeginEndCalendarWidget::SignalClickedConfirmBtn, this,
            &BeginEndCalendarTimePopup::OnClickedConfirmBtn);
}

BeginEndCalendarTimePopup::~BeginEndCalendarTimePopup() = default;

void BeginEndCalendarTimePopup::mousePressEvent(QMouseEvent *pEvent)
{
    if (!geometry().contains(pEvent->globalPos())) {
        setAttribute(Qt::WA_NoMouseReplay);
        hide();
    }
    detail::hideTimeGrids(this);
    QWidget::mousePressEvent(pEvent);
}

void BeginEndCalendarTimePopup::OnClickedConfirmBtn()
{
    hide();
}

} // namespace vorel
