#include "Charts/Layers/TimeRectSeries.h"

#include "Charts/Layers/TimeRectDrawing.h"

#include <algorithm>
#include <cmath>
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
    if (entry.items.isEmpty())
        entry.llFirstBegin = begin;
    entry.items.append(item);
    const qint64 llOffset = begin - entry.llFirstBegin;
    entry.bOffsetsFit = entry.bOffsetsFit && llOffset >= 0 && llOffset <= std::numeric_limits<qint32>::max();
    entry.beginOffsets.append(entry.bOffsetsFit ? qint32(llOffset) : 0);
    entry.ends.append(end);
    entry.colours.append(brush.color().rgba());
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
    // The columns of the items' begins change with the scale and the data.
    for (Level &level : m_hashRects) {
        level.bColumnsKnown = false;
        level.lastByColumn.clear();
        level.colourByColumn.clear();
    }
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
    const bool bAllLevels = m_listShowLevels.contains(-1);
    QList<int> listLevels = m_hashRects.keys();
    std::sort(listLevels.begin(), listLevels.end());
    QVector<Visible> visible;
    for (int level : qAsConst(listLevels)) {
        if (!bAllLevels && !m_listShowLevels.contains(level))
            continue;
        const Level &entry = *m_hashRects.constFind(level);
        const int first = firstVisible(entry, window);
        if (first >= 0)
            visible.append({&entry, first, mapTop(entry.items[first].top)});
    }
    if (visible.isEmpty())
        return;
    const Visible &lastLevel = visible.constLast();
    m_iBandTop = lastLevel.top;
    m_iBandBottom = mapTop(lastLevel.pLevel->items[lastLevel.first].bottom);

    // Levels that share their band are composed into one scan line, higher levels over lower ones.
    const detail::FillCanvas canvas(*pPainter);
    const auto sharesBand = [&](const Visible &v) {
        return composes(*v.pLevel) && v.top == visible.first().top
               && v.pLevel->iMinHeight == visible.first().pLevel->iMinHeight;
    };
    if (canvas.bComposes && std::all_of(visible.cbegin(), visible.cend(), sharesBand)) {
        composeBand(*pPainter, visible.cbegin(), visible.cend(), window, canvas);
        return;
    }
    for (const Visible &v : qAsConst(visible)) {
        if (canvas.bComposes && composes(*v.pLevel))
            composeBand(*pPainter, &v, &v + 1, window, canvas);
        else
            drawLevel(*pPainter, v, window, canvas);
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

void TimeRectSeries::drawLevel(QPainter &painter, const Visible &visible, const AxisWindow &window,
                               const detail::FillCanvas &canvas)
{
    const Level &level = *visible.pLevel;
    const int first = visible.first;
    const int top = visible.top;
    const QVector<TimeRectItem> &items = level.items;
    const QVector<Run> &runs = level.runs;
    const TimeRectItem &head = items[first];
    if (!canvas.ShowsRows(top + std::min(0, level.iMinHeight - 1), top + std::max(0, level.iMaxHeight - 1)))
        return;
    const ChartAxis &cached = m_axisAtRecalculate;
    const bool bFast = level.bAscending && !cached.m_bReversed && cached.m_dScale >= 0;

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

bool TimeRectSeries::composes(const Level &level) const
{
    const ChartAxis &cached = m_axisAtRecalculate;
    return level.bAscending && level.bOpaqueSolid && level.bOffsetsFit && level.iMinHeight == level.iMaxHeight
           && level.iMinHeight > 0 && !cached.m_bReversed && cached.m_dScale > 0;
}

// The levels from pFrom to pTo share one band: composed into one scan line, lowest first, which then fills the
// band where it holds colour.
void TimeRectSeries::composeBand(QPainter &painter, const Visible *pFrom, const Visible *pTo, const AxisWindow &window,
                                 const detail::FillCanvas &canvas)
{
    const int top = pFrom->top;
    const int height = pFrom->pLevel->iMinHeight;
    const int iWidth = window.iMaxPx - window.iMinPx + 1;
    if (iWidth <= 0 || !canvas.ShowsRows(top, top + height - 1))
        return;
    if (m_imgBand.width() < iWidth || m_imgBand.height() < height)
        m_imgBand = QImage(std::max(iWidth, m_imgBand.width()), std::max(height, m_imgBand.height()),
                           QImage::Format_ARGB32_Premultiplied);
    auto *pLine = reinterpret_cast<QRgb *>(m_imgBand.scanLine(0));
    std::fill(pLine, pLine + iWidth, 0);
    int iLeft = iWidth;
    int iRight = -1;
    for (const Visible *pVisible = pFrom; pVisible != pTo; ++pVisible)
        composeLevel(*pVisible, window, pLine, iLeft, iRight);
    if (iRight < iLeft)
        return;

    // Every row of the band shows the scan line; copied row by row, the band reaches the target unscaled.
    const int iSpan = iRight - iLeft + 1;
    for (int y = 1; y < height; ++y)
        std::copy(pLine + iLeft, pLine + iRight + 1, reinterpret_cast<QRgb *>(m_imgBand.scanLine(y)) + iLeft);
    // Without a gap the band is opaque, and drawn as such it is a plain copy.
    const bool bGapless = std::all_of(pLine + iLeft, pLine + iRight + 1, [](QRgb rgb) { return qAlpha(rgb) != 0; });
    const QImage band(reinterpret_cast<const uchar *>(pLine + iLeft), iSpan, height, m_imgBand.bytesPerLine(),
                      bGapless ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    painter.drawImage(QPoint(window.iMinPx + iLeft, top), band);
}

namespace {

constexpr int kColumnsAhead = 16;
/// The widest column index a level keeps: 256 kB, more than a day at one hour a plot.
constexpr qint64 kMostIndexedColumns = 1 << 16;

// The last index from `from` on whose begin is at most dValue, given that `from`'s is. Sparse items take a step
// each; a column of dense ones is counted eight at a time without branching; past a few blocks the search gallops.
int lastBeginBefore(const qint32 *pBegins, int from, int count, double dValue, int stride)
{
    constexpr int kSteps = 3;
    constexpr int kBlock = 8;
    constexpr int kBlocksBeforeGalloping = 4;
    int at = from;
    // The last column's advance tells which kind of column this one probably is.
    for (int step = 0; stride <= kSteps && step < kSteps; ++step) {
        if (at + 1 >= count || double(pBegins[at + 1]) > dValue)
            return at;
        ++at;
    }
    // Dense columns hold about as many items as the last one: the search starts a little short of that.
    const int guess = std::min(count - 1, at + stride - kBlock / 2);
    if (guess > at && double(pBegins[guess]) <= dValue)
        at = guess;
    for (int block = 0; at + kBlock < count && double(pBegins[at + kBlock]) <= dValue; ++block) {
        if (block == kBlocksBeforeGalloping)
            return detail::LastWhere(at, count, at + stride, [&](int j) { return double(pBegins[j]) <= dValue; });
        at += kBlock;
    }
    int n = 0;
    const int end = std::min(count - 1, at + kBlock);
    for (int j = at + 1; j <= end; ++j)
        n += double(pBegins[j]) <= dValue;
    return at + n;
}

} // namespace

// Between two recalculations a pan only shifts the pixels, so the last item beginning at or before each column of
// the recalculation's pixels is looked up once, for every column from the first begin to the last, and then read
// for as many frames as the scale lasts. A level whose begins spread over more columns than that, or over many
// more columns than it has items, is searched column by column instead.
const QVector<qint32> &TimeRectSeries::columnIndex(const Level &level) const
{
    if (level.bColumnsKnown)
        return level.lastByColumn;
    level.bColumnsKnown = true;
    const ChartAxis &cached = m_axisAtRecalculate;
    const qint32 *pOffsets = level.beginOffsets.constData();
    const int count = level.beginOffsets.size();
    const auto column = [&](int j) { return qint64(cached.ValueToPixel(double(level.llFirstBegin + pOffsets[j]))); };
    const qint64 from = column(0);
    const qint64 span = column(count - 1) - from + 1;
    if (span > kMostIndexedColumns || span > 8 * qint64(count) + 4096)
        return level.lastByColumn;
    level.llColumnsFrom = from;
    level.lastByColumn.resize(int(span));
    level.colourByColumn.resize(int(span));
    qint32 *pLast = level.lastByColumn.data();
    QRgb *pColour = level.colourByColumn.data();
    qint64 k = 0;
    for (int j = 1; j <= count; ++j) {
        const qint64 next = j < count ? column(j) - from : span;
        const qint64 reach = qint64(cached.ValueToPixel(double(level.ends[j - 1]))) - from;
        for (; k < next; ++k) {
            pLast[k] = j - 1;
            pColour[k] = reach >= k ? level.colours[j - 1] : 0;
        }
    }
    return level.lastByColumn;
}

// Painting a level's items in turn leaves in each column the colour of the last item that covers it. With begins
// and ends ascending, that is the last item beginning at or before the column, if it still reaches the column;
// otherwise nothing later covers it and the first visible item, which is mapped exactly, may. Writes the covered
// columns of the window into the scan line and widens iLeft to iRight (scan-line indices) over them.
void TimeRectSeries::composeLevel(const Visible &visible, const AxisWindow &window, QRgb *pLine, int &iLeft,
                                  int &iRight) const
{
    const Level &level = *visible.pLevel;
    const int first = visible.first;
    const ChartAxis &cached = m_axisAtRecalculate;
    const qint32 *pOffsets = level.beginOffsets.constData();
    const qint64 llBase = level.llFirstBegin;
    const qint64 *pEnds = level.ends.constData();
    const QRgb *pColours = level.colours.constData();
    const qint64 head = llBase + pOffsets[first];
    const qint64 shift = qint64(XToPixel(head)) - cached.ValueToPixel(head);
    const auto left = [&](int j) { return cached.ValueToPixel(double(llBase + pOffsets[j])) + shift; };
    const auto right = [&](int j) { return cached.ValueToPixel(pEnds[j]) + shift; };
    const int iHeadLeft = XToPixel(std::max<double>(head, window.dMin));
    const int iHeadRight = XToPixel(std::min<double>(pEnds[first], window.dMax));
    const qint64 iFrom = window.iMinPx;
    const double dPerPixel = 1 / cached.m_dScale;

    const int count = level.beginOffsets.size();
    const QVector<qint32> &index = columnIndex(level);
    const qint64 llIndexFrom = level.llColumnsFrom;
    int last = first; // the last item at or before the column: a later one beginning there, or the first
    int stride = 1;
    const auto nextLeft = [&](int j) { return j + 1 < count ? left(j + 1) : std::numeric_limits<qint64>::max(); };
    for (qint64 column = iFrom; column <= window.iMaxPx;) {
        // The value at which the column ends in the pixels of the recalculation finds the item by plain
        // comparisons; only a begin within rounding of that value needs its pixel mapped to decide.
        int found = last;
        const qint64 indexed = column - shift - llIndexFrom;
        if (indexed >= 0 && indexed < index.size()) {
            // The index also holds the colour that the column's item leaves there, so that a column reads two
            // neighbouring entries instead of the items themselves.
            found = std::max(last, index[int(indexed)]);
            last = found;
            QRgb colour = found > first ? level.colourByColumn[int(indexed)] : 0;
            if (colour == 0 && column >= iHeadLeft && column <= iHeadRight)
                colour = pColours[first];
            if (colour != 0) {
                pLine[column - iFrom] = colour;
                iLeft = std::min(iLeft, int(column - iFrom));
                iRight = std::max(iRight, int(column - iFrom));
            }
            ++column;
            continue;
        }
        if (!index.isEmpty() && indexed >= 0) {
            found = std::max(last, count - 1);
        } else if (index.isEmpty()) {
            const double dGuess = cached.m_dMin + (double(column - shift - cached.m_iStart) + 0.5) * dPerPixel;
            const double dOffset = dGuess - double(llBase);
            found = lastBeginBefore(pOffsets, last, count, dOffset, stride);
            const double dMargin = 1e-3 + std::fabs(dGuess) * 1e-12;
            const bool bSure = (found == first || double(pOffsets[found]) < dOffset - dMargin)
                               && (found + 1 == count || double(pOffsets[found + 1]) > dOffset + dMargin);
            if (!bSure)
                found = detail::LastWhere(last, count, found, [&](int j) { return j == first || left(j) <= column; });
        }
        stride = std::max(1, found - last);
        last = found;
        // Ends and colours are read a column's items apart: ask for them a few columns ahead.
        const int ahead = std::min(count - 1, last + kColumnsAhead * stride);
        detail::Prefetch(pEnds + ahead);
        detail::Prefetch(pColours + ahead);

        qint64 runEnd = column;
        QRgb colour = 0;
        qint64 reach = 0;
        if (last > first && (reach = right(last)) >= column) {
            // Dense items mostly end in the column they begin in, and nothing later can begin before the next.
            colour = pColours[last];
            if (reach > column)
                runEnd = std::min(reach, nextLeft(last) - 1);
        } else if (column >= iHeadLeft && column <= iHeadRight) {
            colour = pColours[first];
            runEnd = std::min<qint64>(nextLeft(last) - 1, iHeadRight);
        } else {
            runEnd = nextLeft(last) - 1;
            if (column < iHeadLeft)
                runEnd = std::min<qint64>(runEnd, iHeadLeft - 1);
        }
        runEnd = std::min<qint64>(runEnd, window.iMaxPx);
        if (colour != 0) {
            std::fill(pLine + (column - iFrom), pLine + (runEnd - iFrom) + 1, colour);
            iLeft = std::min(iLeft, int(column - iFrom));
            iRight = std::max(iRight, int(runEnd - iFrom));
        }
        column = runEnd + 1;
    }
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
