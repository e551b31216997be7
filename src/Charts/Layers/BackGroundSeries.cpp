/*
 * Paints the base of a time line in a fixed order: view fill, chart band, then row names, because
 * later fills would cover earlier text. The names live apart from the points, and Draw() pairs the
 * two by index. SetNames() and InsertName() report their edits through Changed().
 */
#include "Charts/Layers/BackGroundSeries.h"

#include "Charts/Engine/AxisPanel.h"
#include "Charts/Engine/ChartStyleOption.h"
#include "Charts/Layers/LayerPainting.h"

#include <QPainter>

namespace vorel {

namespace {

// An invalid colour paints opaque black.
bool isOpaque(const QColor &colour)
{
    return !colour.isValid() || colour.alpha() == 255;
}

} // namespace

void BackGroundSeries::SetNames(const QStringList &listNames)
{
    m_listNames = listNames;
    Changed();
}

void BackGroundSeries::InsertName(int index, const QString &strName)
{
    // With two names, index 9 appends at 2 and index -1 inserts at 0.
    m_listNames.insert(qBound(0, index, m_listNames.size()), strName);
    Changed();
}

void BackGroundSeries::Recalculate() {}

int BackGroundSeries::GetType() const
{
    return 0;
}

bool BackGroundSeries::CoversViewOpaquely(const ChartStyleOption &option) const
{
    return m_pPanel && isOpaque(option.m_colorLeftChartBackground);
}

void BackGroundSeries::Draw(QPainter *pPainter, ChartStyleOption *pOption)
{
    if (!m_pPanel)
        return;
    // An invalid colour fills opaque black; hosts that leave the colours unset get that, as always.
    pPainter->fillRect(m_pPanel->GetViewRect(), pOption->m_colorLeftChartBackground);
    // QRect built from two points includes both corners: a plot 100 wide gives columns 13 to 116.
    const QPoint ptBandEnd(m_pPanel->GetPlotWidth() + 16, m_pPanel->GetPlotHeight() - 1);
    pPainter->fillRect(QRect(QPoint(13, 0), ptBandEnd), pOption->m_colorRightChartBackground);

    // Pairing stops at the shorter list, so three rows with two names draw two.
    const int iNamed = qMin(PointCount(), m_listNames.size());
    if (iNamed == 0)
        return;
    pPainter->setPen(detail::LayerPen(pOption->m_colorAxisName, 2));
    for (int i = 0; i < iNamed; ++i) {
        const int y = YPixel(i);
        pPainter->drawText(QRect(QPoint(5, y), QPoint(116, y + 23)), Qt::AlignVCenter, m_listNames.at(i));
    }
}

} // namespace vorel
