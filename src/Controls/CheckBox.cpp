#include <vorel/Controls/CheckBox.h>

#include "Controls/CustomToolTip.h"

namespace vorel {

CheckBox::CheckBox(QWidget *parent)
    : QCheckBox(parent)
{}

CheckBox::CheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
{}

CheckBox::~CheckBox() = default;

void CheckBox::setCustomToolTip(const QString &strToolTip)
{
    m_strCustomToolTip = strToolTip;
}

bool CheckBox::event(QEvent *pEvent)
{
    return detail::showCustomToolTip(this, pEvent, m_strCustomToolTip) || QCheckBox::event(pEvent);
}

} // namespace vorel
