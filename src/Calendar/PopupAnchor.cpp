#include "Calendar/PopupAnchor.h"

#include <vorel/Common/Placement.h>

#include <QDateTimeEdit>
#include <QStyleOptionComboBox>

namespace vorel {
namespace detail {

bool pressOnEditArrow(const QWidget *pPopup, const QPoint &globalPos)
{
    const auto *pEdit = qobject_cast<const QDateTimeEdit *>(pPopup->parentWidget());
    if (!pEdit)
        return false;
    QStyleOptionComboBox option;
    option.initFrom(pEdit);
    QRect arrow = pEdit->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, pEdit);
    arrow.moveTopLeft(pEdit->mapToGlobal(arrow.topLeft()));
    return arrow.contains(globalPos);
}

void showBelow(const QWidget *pEdit, QWidget *pPopup)
{
    const QRect anchor(pEdit->mapToGlobal(pEdit->rect().topLeft()), pEdit->size());
    pPopup->move(GetBorderAvailableGeometry(anchor, pPopup).topLeft());
    pPopup->show();
}

} // namespace detail
} // namespace vorel
