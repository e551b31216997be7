#include "Charts/Layers/TimeRectSeries.h"

#include "Charts/Layers/TimeRectDrawing.h"

#include <algorithm>
#include <limits>

namespace vorel {

void TimeRectSeries::AddTimeRect(qint64 begin, int top, qint64 end, int bottom, const QBrush &brush, int level)
{
    Level &entry = m_hashRects[level];
    const TimeRectItem item{begin, top, end, bottom, brush, level};
    const int height = bottom - top;
    entry.bOpaqueSolid = entry.bOpaqueSolid && detail::IsOpaqueSolid(brush);
    if (entry.items.isEmpty()) {
        entry.bAscending = begin <= end;
        entry.iMinHeight = entry.iMaxHeight = height;
    } else {
        const TimeRectItem &last = entry.items.constLast();
        entry.bAscending = entry.bAscending && begin <= end && begin >= last.begin && end >= last.end;
        entry.iMinHeight = std::min(entry.iMinHeight, height);
        entry.iMaxHeight = std::max(entry.iMaxHeight, height);
    }
    if (entry.items.isEmpty() || !detail::ShareFill(entry.items.constLast(), item))
        entry.runs.append({entry.items.size(), detail::IsOpaqueSolid(brush)});
    entry.items.append(item);
    m_bDirty = true;
    Changed();
}

void TimeRectSeries::RemoveLevel(int level)
{
    const auto it = m_hashRects.find(level);
    if (it == m_hashRects.end())
        return;
    *it = Level();
    m_bDirty = true;
    Changed();
}

void TimeRectSeries::SetShowLevels(const QList<int> &listLevels)
{
    m_listShowLevels = listLevels;
    Changed();
}

void TimeRectSeries::Clear()
{
    m_hashRects.clear();
    m_bDirty = true;
    Changed();
}

bool TimeRectSeries::IsInBand(QPoint pt) const
{
    const int y = m_bValueMapped ? YToPixel(pt.y() + (m_pAxisY ? m_pAxisY->m_dMin : 0.0)) : pt.y();
    return m_iBandTop <= y && y <= m_iBandBottom;
}

int TimeRectSeries::BandTop() const
{
    return m_iBandTop;
}

int TimeRectSeries::BandBottom() const
{
    return m_iBandBottom;
}

bool TimeRectSeries::HasLevels() const
{
    return !m_hashRects.isEmpty();
}

int TimeRectSeries::GetType() const
{
    return 3;
}

void TimeRectSeries::Recalculate()
{
    if (m_pAxisX)
        m_axisAtRecalculate = *m_pAxisX;
}

int TimeRectSeries::mapTop(int value) const
{
    return m_bValueMapped ? YToPixel(value) : value;
}

void TimeRectSeries::Draw(QPainter *pPainter, ChartStyleOption *)
{
    m_iBandTop = m_iBandBottom = -1;
    if (!pPainter || !m_pAxisX)
        return;
    const AxisWindow window = Window();
    const detail::FillCanvas canvas(*pPainter);
    const bool bAllLevels = m_listShowLevels.contains(-1);
    QList<int> listLevels = m_hashRects.keys();
    std::sort(listLevels.begin(), listLevels.end());
    for (int level : qAsConst(listLevels)) {
        if (bAllLevels || m_listShowLevels.contains(level))
            drawLevel(*pPainter, *m_hashRects.constFind(level), window, canvas);
    }
}

int TimeRectSeries::firstVisible(const Level &level, const AxisWindow &window) const
{
    const QVector<TimeRectItem> &items = level.items;
    if (!level.bAscending) {
        const auto it = std::find_if(items.cbegin(), items.cend(),
                                     [&](const TimeRectItem &item) { return window.Overlaps(item.begin, item.end); });
        return it == items.cend() ? -1 : int(it - items.cbegin());
    }
    // Ends ascend, so the first item that reaches the window is the only candidate; begins ascend too, so
    // when that one starts past the window every later one does.
    const auto it = std::partition_point(items.cbegin(), items.cend(),
                                         [&](const TimeRectItem &item) { return double(item.end) < window.dMin; });
    if (it == items.cend() || !window.Overlaps(it->begin, it->end))
        return -1;
    return int(it - items.cbegin());
}

void TimeRectSeries::drawLevel(QPainter &painter, const Level &level, const AxisWindow &window,
                               const detail::FillCanvas &canvas)
{
    const int first = firstVisible(level, window);
    if (first < 0)
        return;
    const QVector<TimeRectItem> &items = level.items;
    const QVector<Run> &runs = level.runs;
    const TimeRectItem &head = items[first];
    const int top = mapTop(head.top);
    m_iBandTop = top;
    m_iBandBottom = mapTop(head.bottom);
    if (!canvas.ShowsRows(top + std::min(0, level.iMinHeight - 1), top + std::max(0, level.iMaxHeight - 1)))
        return;
    const ChartAxis &cached = m_axisAtRecalculate;
    const bool bFast = level.bAscending && !cached.m_bReversed && cached.m_dScale >= 0;
    if (bFast && canvas.bComposes && level.bOpaqueSolid && level.iMinHeight == level.iMaxHeight
        && level.iMinHeight > 0) {
        composeLevel(painter, level, first, window, top);
        return;
    }

    int run = int(std::partition_point(runs.cbegin(), runs.cend(), [first](const Run &r) { return r.iStart <= first; })
                  - runs.cbegin())
              - 1;
    detail::SpanPainter out(painter, canvas.bMayMerge);
    out.Fill(XToPixel(std::max<double>(head.begin, window.dMin)), XToPixel(std::min<double>(head.end, window.dMax)),
             top, head.bottom - head.top, head.brush, run, runs[run].bMergeable);

    // Later items use the pixels of the last recalculation, moved by the pan since then.
    const qint64 shift = qint64(XToPixel(head.begin)) - cached.ValueToPixel(head.begin);
    for (int i = first + 1; i < items.size(); ++i) {
        while (run + 1 < runs.size() && runs[run + 1].iStart <= i)
            ++run;
        const TimeRectItem &item = items[i];
        const qint64 x1 = cached.ValueToPixel(item.begin) + shift;
        if (bFast && x1 > window.iMaxPx)
            break;
        const qint64 x2 = cached.ValueToPixel(item.end) + shift;
        if (x1 > window.iMaxPx || x2 < window.iMinPx)
            continue;
        const bool bHeld = out.Fill(int(std::max<qint64>(x1, window.iMinPx)), int(std::min<qint64>(x2, window.iMaxPx)),
                                    top, item.bottom - item.top, item.brush, run, runs[run].bMergeable);
        if (bFast && bHeld) {
            const int runEnd = run + 1 < runs.size() ? runs[run + 1].iStart : items.size();
            i = mergeTouching(level, i, runEnd, shift, window, out);
        }
    }
}

// Painting the items in turn leaves in each column the colour of the last item that covers it. With begins and
// ends ascending, that is the last item beginning at or before the column, if it still reaches the column;
// otherwise nothing later covers it and the first visible item, which is mapped exactly, may.
void TimeRectSeries::composeLevel(QPainter &painter, const Level &level, int first, const AxisWindow &window, int top)
{
    const QVector<TimeRectItem> &items = level.items;
    const ChartAxis &cached = m_axisAtRecalculate;
    const TimeRectItem &head = items[first];
    const qint64 shift = qint64(XToPixel(head.begin)) - cached.ValueToPixel(head.begin);
    const auto left = [&](int j) { return cached.ValueToPixel(items[j].begin) + shift; };
    const auto right = [&](int j) { return cached.ValueToPixel(items[j].end) + shift; };
    const int iHeadLeft = XToPixel(std::max<double>(head.begin, window.dMin));
    const int iHeadRight = XToPixel(std::min<double>(head.end, window.dMax));
    const int iFrom = window.iMinPx;
    const int iWidth = window.iMaxPx - iFrom + 1;
    if (iWidth <= 0)
        return;
    if (m_imgScanLine.width() < iWidth)
        m_imgScanLine = QImage(iWidth, 1, QImage::Format_ARGB32_Premultiplied);
    auto *pLine = reinterpret_cast<QRgb *>(m_imgScanLine.scanLine(0));

    const int count = items.size();
    int last = first; // the last item at or before the column: a later one beginning there, or the first
    int stride = 1;
    for (qint64 column = iFrom; column <= window.iMaxPx;) {
        const int found = detail::LastWhere(last, count, last + stride,
                                            [&](int j) { return j == first || left(j) <= column; });
        stride = std::max(1, found - last);
        last = found;
        const qint64 nextLeft = last + 1 < count ? left(last + 1) : std::numeric_limits<qint64>::max();
        qint64 runEnd = nextLeft - 1;
        QRgb colour = 0;
        qint64 reach = 0;
        if (last > first && (reach = right(last)) >= column) {
            colour = items[last].brush.color().rgba();
            runEnd = std::min(runEnd, reach);
        } else if (column >= iHeadLeft && column <= iHeadRight) {
            colour = head.brush.color().rgba();
            runEnd = std::min<qint64>(runEnd, iHeadRight);
        } else if (column < iHeadLeft) {
            runEnd = std::min<qint64>(runEnd, iHeadLeft - 1);
        }
        runEnd = std::min<qint64>(runEnd, window.iMaxPx);
        std::fill(pLine + (column - iFrom), pLine + (runEnd - iFrom) + 1, colour);
        column = runEnd + 1;
    }

    // A stretched copy of one row, never smoothed: every row of the band gets the scan line's pixels.
    const bool bSmooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(iFrom, top, iWidth, level.iMinHeight), m_imgScanLine, QRect(0, 0, iWidth, 1));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, bSmooth);
}

// Item i, held in out, starts a chain in time order within its run: every later item of the run that begins
// at most one pixel past the held fill joins it, and is drawn no other way. Returns the last item joined.
int TimeRectSeries::mergeTouching(const Level &level, int i, int runEnd, qint64 shift, const AxisWindow &window,
                                  detail::SpanPainter &out) const
{
    const QVector<TimeRectItem> &items = level.items;
    const ChartAxis &cached = m_axisAtRecalculate;
    for (;;) {
        // In the pixels of the recalculation: the last column at which a joining item may begin.
        const qint64 limit = std::min<qint64>(out.PendingRight() + 1, window.iMaxPx) - shift;
        // The value at which that column ends, as a guess for the search below, which maps exactly.
        const double dGuess = cached.m_dMin + (double(limit - cached.m_iStart) + 0.5) / cached.m_dScale;
        const int guess = detail::LastWhere(i, runEnd, i, [&](int j) { return double(items[j].begin) <= dGuess; });
        const int last =
            detail::LastWhere(i, runEnd, guess, [&](int j) { return cached.ValueToPixel(items[j].begin) <= limit; });
        if (last == i)
            return i;
        i = last;
        const qint64 right = cached.ValueToPixel(items[last].end) + shift;
        if (!out.ExtendTo(int(std::min<qint64>(right, window.iMaxPx))))
            return i;
    }
}

bool TimeRectSeries::IntersectsRange(qint64 begin, qint64 end) const
{
    const auto inside = [](qint64 t, const TimeRectItem &item) { return item.begin <= t && t <= item.end; };
    for (const Level &level : m_hashRects) {
        for (const TimeRectItem &item : level.items) {
            if (inside(begin, item) || inside(end, item) || (begin <= item.begin && end >= item.end))
                return true;
        }
    }
    return false;
}

bool TimeRectSeries::GetValidRange(qint64 begin, qint64 end, qint64 &outBegin, qint64 &outEnd) const
{
    if (!IntersectsRange(begin, end))
        return false;
    bool bBeginInside = false;
    bool bEndInside = false;
    qint64 firstBeginAfter = std::numeric_limits<qint64>::max();
    qint64 lastEndBefore = std::numeric_limits<qint64>::min();
    for (const Level &level : m_hashRects) {
        for (const TimeRectItem &item : level.items) {
            bBeginInside = bBeginInside || (item.begin <= begin && begin <= item.end);
            bEndInside = bEndInside || (item.begin <= end && end <= item.end);
            if (item.begin > begin)
                firstBeginAfter = std::min(firstBeginAfter, item.begin);
            if (item.end < end)
                lastEndBefore = std::max(lastEndBefore, item.end);
        }
    }
    // Something overlaps, so a begin after an unrecorded begin and an end before an unrecorded end exist.
    outBegin = bBeginInside ? begin : firstBeginAfter;
    outEnd = bEndInside ? end : lastEndBefore;
    return outBegin <= outEnd;
}

} // namespace vorel
