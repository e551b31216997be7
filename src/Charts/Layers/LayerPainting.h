#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;
class QPen;

namespace vorel::detail {

/// The box of a short label whose left edge stands at x: the painter's bounding rectangle of the text
/// for the 15 x 8 rectangle at (x, iTop), left-aligned, in the painter's current font.
QRect LabelBox(QPainter &painter, int x, int iTop, const QString &strText);

/// Label boxes as LabelBox() measures them, kept by font, device and text. Measuring shapes the text, and a
/// frame that repaints a strip measures the same few labels again; a box moves with its rectangle.
class LabelBoxes
{
public:
    QRect box(QPainter &painter, int x, int iTop, const QString &strText);

private:
    struct Measured
    {
        QFont font;
        int iDpiX;
        int iDpiY;
        qreal dRatio;
        QHash<QString, QRect> boxes; ///< each measured at (0, 0)
    };

    std::vector<Measured> m_fonts;
};

/// The layers' plain pen: solid, square-capped and bevel-joined.
QPen LayerPen(const QColor &color, int iWidth);

} // namespace vorel::detail
