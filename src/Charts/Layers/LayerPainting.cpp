/*
 * Measures short labels and builds the layers' pens. LabelBoxes::box() looks for an entry that
 * matches the painter's font and device metrics, then for the text within it. On a miss it calls
 * LabelBox() at the origin and keeps the result, which it shifts to the place asked for.
 */
#include "Charts/Layers/LayerPainting.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace vorel::detail {

QRect LabelBox(QPainter &painter, int x, int iTop, const QString &strText)
{
    // The small rectangle only anchors the text; the returned box grows past it for a longer
    // label.
    return painter.boundingRect(QRect(QPoint(x, iTop), QPoint(x + 14, iTop + 7)), Qt::AlignLeft, strText);
}

QRect LabelBoxes::box(QPainter &painter, int x, int iTop, const QString &strText)
{
    // The texts of a few labels in a few fonts: the mouse time alone may name every second of a day.
    constexpr int kMaxFonts = 4;
    constexpr int kMaxTexts = 512;
    const QPaintDevice *pDevice = painter.device();
    const QFont &font = painter.font();
    auto it = std::find_if(m_fonts.begin(), m_fonts.end(), [&](const Measured &measured) {
        return measured.font == font && measured.iDpiX == pDevice->logicalDpiX()
               && measured.iDpiY == pDevice->logicalDpiY() && measured.dRatio == pDevice->devicePixelRatioF();
    });
    if (it == m_fonts.end()) {
        if (m_fonts.size() == kMaxFonts)
            m_fonts.clear();
        m_fonts.push_back({font, pDevice->logicalDpiX(), pDevice->logicalDpiY(), pDevice->devicePixelRatioF(), {}});
        // push_back() may move the vector's storage, so the iterator is taken anew.
        it = m_fonts.end() - 1;
    }
    auto itBox = it->boxes.constFind(strText);
    if (itBox == it->boxes.constEnd()) {
        // The limit is per font: the 513th distinct text empties that font's boxes before its own
        // is stored.
        if (it->boxes.size() == kMaxTexts)
            it->boxes.clear();
        itBox = it->boxes.insert(strText, LabelBox(painter, 0, 0, strText));
    }
    return itBox->translated(x, iTop);
}

QPen LayerPen(const QColor &color, int iWidth)
{
    return QPen(QBrush(color), iWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace vorel::detail
