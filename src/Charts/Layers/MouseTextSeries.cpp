#include "Charts/Layers/MouseTextSeries.h"

#include "Charts/Engine/ChartStyleOption.h"
#include "Charts/Layers/LayerPainting.h"

#include <QPainter>

namespace vorel {

void MouseTextSeries::SetText(double value, const QString &text)
{
    m_dValue = value;
    m_strText = text;
}

void MouseTextSeries::SetTextTop(int iTop)
{
    m_iTextTop = iTop;
}

void MouseTextSeries::Clear()
{
    m_strText = QStringLiteral(" ");
    ChartSeries::Clear();
}

void MouseTextSeries::Recalculate() {}

int MouseTextSeries::GetType() const
{
    return 2;
}

void MouseTextSeries::Draw(QPainter *pPainter, ChartStyleOption *pOption)
{
    if (m_strText.isEmpty() || !Window().Contains(m_dValue))
        return;
    pPainter->setPen(pOption->m_colorMouseText);
    const QRect rcBox = detail::LabelBox(*pPainter, XToPixel(m_dValue), m_iTextTop, m_strText);
    if (rcBox.isValid())
        pPainter->drawText(QRectF(rcBox), m_strText, QTextOption());
}

} // namespace vorel
