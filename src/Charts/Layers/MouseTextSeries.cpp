/*
 * Draws one piece of text at a time-axis value and reports the area it covers. Draw() and
 * Footprint() both take their rectangle from box(), so the repaint area follows the text. The box
 * is measured in the painter's current font, so both calls need a painter with the same font.
 */
#include "Charts/Layers/MouseTextSeries.h"

#include "Charts/Engine/ChartStyleOption.h"
#include "Charts/Layers/LayerPainting.h"

#include <QPainter>

namespace vorel {

void MouseTextSeries::SetText(double value, const QString &text)
{
    m_dValue = value;
    m_strText = text;
    Changed();
}

void MouseTextSeries::SetTextTop(int iTop)
{
    m_iTextTop = iTop;
    Changed();
}

void MouseTextSeries::Clear()
{
    // A space is not empty, so box() still measures it while the value is in the window.
    m_strText = QStringLiteral(" ");
    ChartSeries::Clear();
}

void MouseTextSeries::Recalculate() {}

int MouseTextSeries::GetType() const
{
    return 2;
}

bool MouseTextSeries::IsMovingPart() const
{
    return true;
}

QRect MouseTextSeries::box(QPainter &painter) const
{
    // The invalid rectangle tells both callers that there is nothing to paint.
    if (m_strText.isEmpty() || !Window().Contains(m_dValue))
        return QRect();
    return m_labelBoxes.box(painter, XToPixel(m_dValue), m_iTextTop, m_strText);
}

// Glyphs may reach a little past the box that the font measures.
QRegion MouseTextSeries::Footprint(QPainter &painter, const ChartStyleOption &) const
{
    const QRect rcBox = box(painter);
    if (!rcBox.isValid())
        return QRegion();
    // A font 14 pixels high gives a margin of 9 on every side.
    const int iMargin = painter.fontMetrics().height() / 2 + 2;
    return rcBox.adjusted(-iMargin, -iMargin, iMargin, iMargin);
}

void MouseTextSeries::Draw(QPainter *pPainter, ChartStyleOption *pOption)
{
    pPainter->setPen(pOption->m_colorMouseText);
    const QRect rcBox = box(*pPainter);
    if (rcBox.isValid())
        pPainter->drawText(QRectF(rcBox), m_strText, QTextOption());
}

} // namespace vorel
