#include "Charts/Layers/LayerPainting.h"

#include <QPainter>
#include <QPen>

namespace vorel::detail {

QRect LabelBox(QPainter &painter, int x, int iTop, const QString &strText)
{
    return painter.boundingRect(QRect(QPoint(x, iTop), QPoint(x + 14, iTop + 7)), Qt::AlignLeft, strText);
}

QPen LayerPen(const QColor &color, int iWidth)
{
    return QPen(QBrush(color), iWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace vorel::detail
