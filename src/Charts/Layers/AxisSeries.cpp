#include "Charts/Layers/AxisSeries.h"

#include "Charts/Engine/AxisPanel.h"
#include "Charts/Engine/ChartStyleOption.h"
#include "Charts/Layers/LayerPainting.h"

#include <vorel/Common/TextHelpers.h>

#include <QDateTime>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vorel {

namespace {

constexpr int kMinPlotWidth = 70;
constexpr qint64 kSecondsPerDay = 86400;
// More ticks than any plot has pixels: a step this fine for the window is an owner's mistake, not a scale.
constexpr qint64 kMaxTicks = 1 << 16;

qint64 floorMod(qint64 a, qint64 b)
{
    const qint64 r = a % b;
    return r < 0 ? r + b : r;
}

// The first tick within the window. Ticks start at the local midnight at or before the window's start, in
// the offset of this render, and follow every step seconds.
qint64 firstTick(double dMin, qint64 iStep, int iUtcOffset)
{
    const qint64 iMin = static_cast<qint64>(std::ceil(dMin));
    const qint64 iMidnight = iMin - floorMod(iMin + iUtcOffset, kSecondsPerDay);
    return iMidnight + (iMin - iMidnight + iStep - 1) / iStep * iStep;
}

} // namespace

AxisSeries::AxisSeries(int utcOffset)
    : m_iUtcOffset(utcOffset)
{
    m_fontText.setPointSize(7);
}

void AxisSeries::Recalculate() {}

int AxisSeries::GetType() const
{
    return 1;
}

QRegion AxisSeries::Footprint(QPainter &painter, const ChartStyleOption &) const
{
    if (!m_pPanel)
        return QRegion();
    // A label box is a line of either font from the label top, raised 6 px in compact mode; glyphs may reach a
    // little beyond it.
    const int iLine = std::max(painter.fontMetrics().height(), QFontMetrics(m_fontText).height());
    const int iTop = std::min(m_iScaleTop, m_iTextTop - 6) - iLine;
    const int iBottom = std::max(m_iScaleTop + 6, m_iTextTop + iLine) + iLine;
    return QRegion(0, iTop, m_pPanel->GetViewRect().width(), iBottom - iTop + 1);
}

quint64 AxisSeries::Revision() const
{
    return ChartSeries::Revision() ^ (quint64(quint32(GetUtcOffsetSeconds())) << 40);
}

void AxisSeries::Draw(QPainter *pPainter, ChartStyleOption *pOption)
{
    if (m_iStep <= 0 || !m_pPanel || m_pPanel->GetPlotWidth() < kMinPlotWidth)
        return;
    const AxisWindow window = Window();
    // Far-off bounds (beyond a million years) cannot be a time window and would overflow the tick count.
    constexpr double kLimit = 1e13;
    if (!(std::fabs(window.dMin) < kLimit && std::fabs(window.dMax) < kLimit) || window.dMin > window.dMax)
        return;
    const qint64 iFirst = firstTick(window.dMin, m_iStep, GetUtcOffsetSeconds());
    if ((window.dMax - double(iFirst)) / m_iStep > kMaxTicks)
        return;

    pPainter->setPen(pOption->m_colorAxisText);
    int n = 0;
    for (qint64 t = iFirst; double(t) <= window.dMax; t += m_iStep) {
        const double dTick = double(t);
        int x = XToPixel(dTick);
        if (dTick == window.dMax)
            --x;
        else if (dTick == window.dMin)
            ++x;

        if (m_iLabelEvery != 0 && n % m_iLabelEvery != 0) {
            pPainter->fillRect(QRect(QPoint(x - 1, m_iScaleTop), QPoint(x - 1, m_iScaleTop + 4)),
                               pOption->m_colorScaleLine);
        } else {
            pPainter->fillRect(QRect(QPoint(x - 1, m_iScaleTop), QPoint(x, m_iScaleTop + 6)),
                               pOption->m_colorScaleLine);
            drawLabel(*pPainter, *pOption, x, QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("hh:mm")));
        }
        ++n;
    }
}

void AxisSeries::drawLabel(QPainter &painter, const ChartStyleOption &option, int x, const QString &strText)
{
    QRect rcBox = detail::LabelBox(painter, x, m_iTextTop, strText);
    if (m_iTextAlign == 0)
        rcBox.moveCenter(QPoint(x, rcBox.center().y()));
    else if (m_iTextAlign == 1)
        rcBox.translate(2, 0);

    if (m_bCompact) {
        rcBox.setTop(rcBox.top() - 6);
        rcBox.translate(-rcBox.width() / 2, 0);
    } else {
        painter.setFont(m_fontText);
        painter.setPen(option.m_colorAxisSmallText);
    }
    if (rcBox.isValid())
        painter.drawText(QRectF(rcBox), strText, QTextOption());
}

} // namespace vorel
