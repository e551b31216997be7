#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QPen;
class QString;

namespace vorel::detail {

/// The box of a short label whose left edge stands at x: the painter's bounding rectangle of the text
/// for the 15 x 8 rectangle at (x, iTop), left-aligned, in the painter's current font.
QRect LabelBox(QPainter &painter, int x, int iTop, const QString &strText);

/// The layers' plain pen: solid, square-capped and bevel-joined.
QPen LayerPen(const QColor &color, int iWidth);

} // namespace vorel::detail
