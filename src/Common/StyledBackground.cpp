#include "Common/StyledBackground.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace vorel::detail {

void paintStyledBackground(QWidget *pWidget)
{
    QStyleOption option;
    option.initFrom(pWidget);
    QPainter painter(pWidget);
    pWidget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, pWidget);
}

} // namespace vorel::detail
