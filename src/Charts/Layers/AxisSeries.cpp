#include "Charts/Layers/AxisSeries.h"

#include "Charts/Engine/AxisPanel.h"
#include "Charts/Engine/ChartStyleOption.h"
#include "Charts/Layers/LayerPainting.h"

#include <vorel/Common/TextHelpers.h>

#include <QDateTime>
#include <QFontMetrics>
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

// Where a label may leave pixels. A frame that repaints only a strip clips its painter to it, and shaping the
// labels far from the strip would cost most of the frame. A label's box begins within its width of the tick
// and its glyphs stay within a line's height of the box. While both fonts hold every character of the label,
// its width is at most the sum of the characters' widest advances, which needs no shaping.
class LabelReach
{
public:
    /// The painter's font measures the first box, or every label in compact mode; smallFont the others.
    LabelReach(QPainter &painter, const QFont &smallFont)
        : m_metrics{painter.fontMetrics(), QFontMetrics(smallFont, painter.device())}
        , m_bBounded(painter.hasClipping() && !spaced(painter.font()) && !spaced(smallFont))
    {
        if (!m_bBounded)
            return;
        m_rcClip = painter.clipBoundingRect().toAlignedRect();
        m_iMargin = std::max(m_metrics[0].height(), m_metrics[1].height()) + 2;
    }

    /// False when no glyph of the label at tick x can fall within the clip.
    bool mayShow(int x, const QString &strText) const
    {
        if (!m_bBounded)
            return true;
        int iReach = m_iMargin;
        for (const QChar c : strText) {
            if (!m_metrics[0].inFont(c) || !m_metrics[1].inFont(c))
                return true;
            iReach += std::max(m_metrics[0].horizontalAdvance(c), m_metrics[1].horizontalAdvance(c));
        }
        return x + iReach >= m_rcClip.left() && x - iReach <= m_rcClip.right();
    }

private:
    static bool spaced(const QFont &font) { return font.letterSpacing() != 0 || font.wordSpacing() != 0; }

    const QFontMetrics m_metrics[2];
    const bool m_bBounded;
    QRect m_rcClip;
    int m_iMargin = 0;
};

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

    // A draw over the whole view names its labels afresh; a strip repainted over its picture names them as the
    // picture does, without formatting a time again.
    if (!pPainter->hasClipping())
        m_labelTexts.clear();
    pPainter->setPen(pOption->m_colorAxisText);
    const LabelReach reach(*pPainter, m_fontText);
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
            const QString &strText = labelText(t);
            if (reach.mayShow(x, strText))
                drawLabel(*pPainter, *pOption, x, strText);
            else if (!m_bCompact)
                useSmallText(*pPainter, *pOption);
        }
        ++n;
    }
}

void AxisSeries::drawLabel(QPainter &painter, const ChartStyleOption &option, int x, const QString &strText)
{
    QRect rcBox = m_labelBoxes.box(painter, x, m_iTextTop, strText);
    if (m_iTextAlign == 0)
        rcBox.moveCenter(QPoint(x, rcBox.center().y()));
    else if (m_iTextAlign == 1)
        rcBox.translate(2, 0);

    if (m_bCompact) {
        rcBox.setTop(rcBox.top() - 6);
        rcBox.translate(-rcBox.width() / 2, 0);
    } else {
        useSmallText(painter, option);
    }
    if (rcBox.isValid())
        painter.drawText(QRectF(rcBox), strText, QTextOption());
}

const QString &AxisSeries::labelText(qint64 t)
{
    // More labels than any window shows: a runaway step must not grow the names without bound.
    constexpr int kMaxTexts = 4096;
    auto it = m_labelTexts.constFind(t);
    if (it == m_labelTexts.constEnd()) {
        if (m_labelTexts.size() == kMaxTexts)
            m_labelTexts.clear();
        it = m_labelTexts.insert(t, QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("hh:mm")));
    }
    return *it;
}

void AxisSeries::useSmallText(QPainter &painter, const ChartStyleOption &option) const
{
    painter.setFont(m_fontText);
    painter.setPen(option.m_colorAxisSmallText);
}

} // namespace vorel
