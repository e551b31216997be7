#pragma once

#include "Charts/Engine/ChartAxis.h"
#include "Charts/Engine/ChartSeries.h"

#include <QBrush>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QVector>

namespace vorel {

namespace detail {
struct FillCanvas;
class SpanPainter;
} // namespace detail

/// The recorded time of one time-line row: rectangles on the time axis, grouped by recording level.
///
/// Times are axis seconds held in 64 bits, so segments after 2038 or before 1970 draw like any other.
/// Levels paint in ascending order, a higher level over a lower one; within a level the rectangles paint in
/// the order they were added. Every rectangle of a level is drawn in the band (top row) of the level's first
/// visible rectangle, each with its own height; the band of the last level that drew something is kept for
/// hit tests (IsInBand) until the next Draw, and is (-1, -1) when nothing was visible.
///
/// Cost: adding is O(1). Recalculate() only notes the horizontal axis as it stands; pixels are derived from
/// that note when drawn, shifted by the pan since. While a level's rectangles are added in time order
/// (begins and ends ascending), a draw finds its first visible rectangle by binary search, stops past the
/// window. Levels of opaque solid rectangles of one height, drawn onto a 32-bit raster target, are composed
/// column by column: each column takes the colour of the last rectangle that covers it, looked up in an index
/// of columns that the first draw after a recalculation makes (or, over too many columns, found by a search that
/// steps through sparse rectangles and gallops through dense ones), and one scan line, holding every such
/// level of the row when they share their band, is copied over the band in one draw, so that a full day of
/// short segments costs about the columns of the plot rather than a fill per segment. Other levels join touching
/// rectangles of one opaque solid colour and height into one fill; translucent and patterned brushes are filled one by
/// one, and so is everything when the painter is translucent or not aligned to pixels. Rows lying outside the painter's
/// device are not filled, but still record their band.
class TimeRectSeries : public ChartSeries
{
public:
    /// One rectangle: begin and end in axis seconds, top and bottom in pixels (or values of the vertical
    /// axis when the layer is value-mapped). Its height is always bottom - top pixels.
    struct TimeRectItem
    {
        qint64 begin = 0;
        int top = 0;
        qint64 end = 0;
        int bottom = 0;
        QBrush brush;
        int level = 0;
    };

    TimeRectSeries() = default;

    /// Appends the rectangle to its level (created when new) and marks the layer dirty.
    void AddTimeRect(qint64 begin, int top, qint64 end, int bottom, const QBrush &brush, int level);
    /// Empties the level's rectangles; the level itself stays known (HasLevels). A level never added is ignored.
    void RemoveLevel(int level);
    /// The levels drawn from the next Draw on; a list holding -1 shows every level.
    void SetShowLevels(const QList<int> &listLevels);
    /// Removes every rectangle and every level; the points stay.
    void Clear() override;

    /// Whether pt's y lies in the band drawn last (edges included). When value-mapped, pt.y is a widget row
    /// and the vertical axis minimum (the scrolled offset) is added before it is mapped.
    bool IsInBand(QPoint pt) const;
    int BandTop() const;
    int BandBottom() const;
    bool HasLevels() const;

    /// Whether some rectangle of any level, shown or not, overlaps [begin, end] (bounds inclusive).
    bool IntersectsRange(qint64 begin, qint64 end) const;
    /// Trims [begin, end] to recorded time: outBegin is begin when a rectangle holds it, else the earliest
    /// rectangle begin after it; outEnd is end when a rectangle holds it, else the latest rectangle end before
    /// it. Levels are ignored. False, with the outputs untouched, when nothing overlaps the range; otherwise
    /// whether outBegin <= outEnd.
    bool GetValidRange(qint64 begin, qint64 end, qint64 &outBegin, qint64 &outEnd) const;

    void Recalculate() override;
    void Draw(QPainter *pPainter, ChartStyleOption *pOption) override;
    int GetType() const override;

    /// Tops and bottoms are values of the vertical axis (the multi-channel rows, which scroll) rather than pixels.
    bool m_bValueMapped = false;

private:
    /// Neighbouring items of one opaque solid colour and height, whose fills may merge; any other item
    /// forms a run of its own that never merges.
    struct Run
    {
        int iStart = 0;
        bool bMergeable = false;
    };
    struct Level
    {
        QVector<TimeRectItem> items;
        /// The items' begins (seconds after the first one's), ends and colours side by side, for the column
        /// search; small begins keep the memory it walks through small.
        QVector<qint32> beginOffsets;
        QVector<qint64> ends;
        QVector<QRgb> colours;
        qint64 llFirstBegin = 0;
        /// Every begin lies within 2^31 seconds after the first one.
        bool bOffsetsFit = true;
        QVector<Run> runs;
        /// Every item has begin <= end, and begins and ends never decrease: the fast draw applies.
        bool bAscending = true;
        /// Every brush is solid and opaque.
        bool bOpaqueSolid = true;
        int iMinHeight = 0;
        int iMaxHeight = 0;
        /// Entry k: the last item whose begin lies at column llColumnsFrom + k or before, in the pixels of the
        /// last recalculation. Made at the first composition after it; empty where a level is searched instead.
        mutable QVector<qint32> lastByColumn;
        /// Entry k: the colour that item leaves in its column, or 0 where it ends before.
        mutable QVector<QRgb> colourByColumn;
        mutable qint64 llColumnsFrom = 0;
        mutable bool bColumnsKnown = false;
    };
    /// A shown level with something in the window.
    struct Visible
    {
        const Level *pLevel = nullptr;
        int first = 0; ///< its first visible item
        int top = 0;   ///< the pixel row of that item's top
    };
    void drawLevel(QPainter &painter, const Visible &visible, const AxisWindow &window,
                   const detail::FillCanvas &canvas);
    int firstVisible(const Level &level, const AxisWindow &window) const;
    bool composes(const Level &level) const;
    void composeBand(QPainter &painter, const Visible *pFrom, const Visible *pTo, const AxisWindow &window,
                     const detail::FillCanvas &canvas);
    void composeLevel(const Visible &visible, const AxisWindow &window, QRgb *pLine, int &iLeft, int &iRight) const;
    const QVector<qint32> &columnIndex(const Level &level) const;
    int mergeTouching(const Level &level, int i, int runEnd, qint64 shift, const AxisWindow &window,
                      detail::SpanPainter &out) const;
    int mapTop(int value) const;

    QHash<int, Level> m_hashRects;
    int m_iBandTop = -1;
    int m_iBandBottom = -1;
    QList<int> m_listShowLevels{-1};
    /// The horizontal axis at the last Recalculate(): the scale from which cached pixels are derived.
    ChartAxis m_axisAtRecalculate;
    /// One composed band: its first row is the scan line, the others copies of it; reused from draw to draw.
    QImage m_imgBand;
};

} // namespace vorel
