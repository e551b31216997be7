#pragma once

#include "Charts/Layers/TimeRectSeries.h"

#include <QBrush>
#include <QColor>

#include <algorithm>

class QPainter;

namespace vorel::detail {

/// A brush whose fills may merge: solid and fully opaque.
bool IsOpaqueSolid(const QBrush &brush);

/// Whether two neighbouring rectangles paint alike where they meet: one opaque solid colour and one height.
bool ShareFill(const TimeRectSeries::TimeRectItem &a, const TimeRectSeries::TimeRectItem &b);

/// What the recorded-time layer may assume of a painter. Merged fills give the pixels of separate ones only
/// while every fill lands whole and opaque on pixel boundaries; rows that miss the device need no fill.
struct FillCanvas
{
    explicit FillCanvas(const QPainter &painter);

    /// Whether any of the rows top to bottom can reach the device.
    bool ShowsRows(int top, int bottom) const;

    bool bMayMerge = false;
    /// Merging is allowed and the target is a 32-bit raster of one pixel per unit, into which a composed scan
    /// line can be drawn.
    bool bComposes = false;
    bool bKnowsRows = false;
    int iFirstRow = 0;
    int iLastRow = 0;
};

/// Fills spans of one row of rectangles in order, holding a fill back while later spans of the same run
/// (same opaque colour and height) overlap or touch it, so that they become one fill.
class SpanPainter
{
public:
    SpanPainter(QPainter &painter, bool bMayMerge);
    SpanPainter(const SpanPainter &) = delete;
    SpanPainter &operator=(const SpanPainter &) = delete;
    ~SpanPainter();

    /// Fills columns left to right of rows top to top + height - 1, now or merged into a later fill. True
    /// when the span is held back; PendingRight() then tells how far the held fill reaches.
    bool Fill(int left, int right, int top, int height, const QBrush &brush, int iRun, bool bMergeable);
    /// Widens the held fill to right; false when it already reached that far.
    bool ExtendTo(int right);
    int PendingRight() const { return m_iRight; }

private:
    void flush();

    QPainter &m_painter;
    const bool m_bMayMerge;
    bool m_bPending = false;
    int m_iRun = -1;
    int m_iLeft = 0;
    int m_iRight = 0;
    int m_iTop = 0;
    int m_iHeight = 0;
    QColor m_color;
};

/// Asks the processor to fetch the memory at p, where the compiler can say so.
inline void Prefetch(const void *p)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}

/// The last index of [lo, hi) at which a predicate that holds from lo up to some index, and fails after it,
/// still holds; searched outward from the guess, so that a good guess costs a probe or two.
template <typename Pred>
int LastWhere(int lo, int hi, int guess, Pred holds)
{
    guess = std::clamp(guess, lo, hi - 1);
    int good = lo;
    int bad = hi;
    if (guess > lo && !holds(guess)) {
        bad = guess;
        for (int step = 1; bad - step > good; step *= 2) {
            if (holds(bad - step)) {
                good = bad - step;
                break;
            }
            bad -= step;
        }
    } else {
        good = guess;
        for (int step = 1; good + step < bad; step *= 2) {
            if (!holds(good + step)) {
                bad = good + step;
                break;
            }
            good += step;
        }
    }
    while (bad - good > 1) {
        const int mid = good + (bad - good) / 2;
        (holds(mid) ? good : bad) = mid;
    }
    return good;
}

} // namespace vorel::detail
