/*
 * Keeps a selected row and a set of marquee ranges, and paints both over the rows that the points
 * bound. The two states are independent: Clear() and ClearRangesOfRow() leave the selected row
 * alone. Draw() and Footprint() walk the points with the same conditions, and marqueeRect() gives
 * both the same rectangle, so a change to what is painted must be made in both.
 */
#include "Charts/Layers/SelectRectSeries.h"

#include "Charts/Engine/AxisPanel.h"
#include "Charts/Engine/ChartStyleOption.h"
#include "Charts/Layers/LayerPainting.h"

#include <QPainter>

#include <algorithm>

namespace vorel {

namespace {

constexpr int kFrameHeight = 24; // drawRect adds the pen's row: 25 rows framed
constexpr int kMarqueeTop = 1;   // below the row's top boundary
constexpr int kMarqueeBottom = 22;

} // namespace

void SelectRectSeries::SetSelectedRow(int iRow)
{
    m_iSelectedRow = iRow;
}

int SelectRectSeries::GetSelectedRow() const
{
    return m_iSelectedRow;
}

int SelectRectSeries::GetMarqueeRow() const
{
    return m_iMarqueeRow;
}

void SelectRectSeries::SelectRowAt(const QPoint &pt)
{
    const int iRow = RowAt(pt);
    if (iRow >= 0)
        m_iSelectedRow = iRow;
}

int SelectRectSeries::RowAt(const QPoint &pt) const
{
    // Row i needs boundary i + 1 as well, so fewer than two points give no row. The first match
    // wins on a shared edge: with boundaries at 30, 54 and 78, y = 54 is row 0, not row 1.
    for (int i = 0; i + 1 < PointCount(); ++i) {
        if (YPixel(i) <= pt.y() && pt.y() <= YPixel(i + 1))
            return i;
    }
    return -1;
}

void SelectRectSeries::AddSelectedRange(int iRow, double a, double b)
{
    // One row number serves the whole list, so adding a range for row 2 after one for row 1 shows
    // both on row 2, unless Clear() comes between.
    m_iMarqueeRow = iRow;
    m_vecSelected.append({std::min(a, b), std::max(a, b)});
}

void SelectRectSeries::GetSelectedRanges(uint &uRow, QList<struTimeSliderData::SelectedData> &listOut) const
{
    uRow = static_cast<uint>(m_iMarqueeRow);
    listOut = m_vecSelected.toList();
}

void SelectRectSeries::ClearRangesOfRow(int iRow)
{
    if (iRow == m_iMarqueeRow)
        Clear();
}

void SelectRectSeries::Clear()
{
    m_iMarqueeRow = -1;
    m_vecSelected.clear();
}

void SelectRectSeries::Recalculate() {}

int SelectRectSeries::GetType() const
{
    return 6;
}

bool SelectRectSeries::IsMovingPart() const
{
    return true;
}

// The frame of the selected row and the marquee of its row, each a pixel wider on every side.
QRegion SelectRectSeries::Footprint(QPainter &, const ChartStyleOption &option) const
{
    if (!m_pPanel)
        return QRegion();
    const AxisWindow window = Window();
    const int iViewWidth = m_pPanel->GetViewRect().width();
    QRegion region;
    for (int i = 0; i < m_vecX.size(); ++i) {
        const int y = YPixel(i);
        // With y = 30 the frame covers rows 30 to 54, and this rectangle covers 29 to 55.
        if (i == m_iSelectedRow)
            region += QRect(-1, y - 1, iViewWidth + 2, kFrameHeight + 3);
        if (!option.m_bOpenSelectRect || i != m_iMarqueeRow)
            continue;
        for (const struTimeSliderData::SelectedData &range : qAsConst(m_vecSelected)) {
            if (window.Overlaps(range.begin, range.end))
                region += marqueeRect(range, window, y).adjusted(-1, -1, 1, 1);
        }
    }
    return region;
}

QRect SelectRectSeries::marqueeRect(const struTimeSliderData::SelectedData &range, const AxisWindow &window,
                                    int y) const
{
    // The range is cut to the window before mapping: 50 to 200 in a window from 100 to 300 is
    // filled from 100 to 200. The end pixel is left out, so ranges that meet do not overlap.
    const int left = XToPixel(std::max(range.begin, window.dMin));
    const int right = XToPixel(std::min(range.end, window.dMax)) - 1;
    return QRect(QPoint(left, y + kMarqueeTop), QPoint(right, y + kMarqueeBottom));
}

void SelectRectSeries::Draw(QPainter *pPainter, ChartStyleOption *pOption)
{
    if (!pPainter || !pOption || !m_pPanel)
        return;
    const AxisWindow window = Window();
    const int iViewWidth = m_pPanel->GetViewRect().width();
    for (int i = 0; i < m_vecX.size(); ++i) {
        const int y = YPixel(i);
        if (i == m_iSelectedRow) {
            // Saving the painter keeps the frame's pen from reaching whatever is drawn next.
            pPainter->save();
            pPainter->setPen(detail::LayerPen(pOption->m_colorSelectGridLine, 1));
            // The outline's right edge falls on column width - 1, the last one of the view.
            pPainter->drawRect(0, y, iViewWidth - 1, kFrameHeight);
            pPainter->restore();
        }
        if (!pOption->m_bOpenSelectRect || i != m_iMarqueeRow)
            continue;
        pPainter->save();
        // Opacity applies to each fill on its own, so where two ranges overlap, an opaque colour
        // at 0.5 covers 75 percent. The restore below ends it for later rows.
        pPainter->setOpacity(pOption->m_dSelectRectOpacity);
        for (const struTimeSliderData::SelectedData &range : qAsConst(m_vecSelected)) {
            if (!window.Overlaps(range.begin, range.end))
                continue;
            pPainter->fillRect(marqueeRect(range, window, y), pOption->m_colorSelectRect);
        }
        pPainter->restore();
    }
}

} // namespace vorel
