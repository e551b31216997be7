/*
 * Works out where tabs go along a strip and how far one may be dragged, from plain numbers and
 * without access to a scene. Both functions use one coordinate along the strip, so rows and
 * columns share the arithmetic.
 */
#include "Windows/Tabs/StripAxis.h"

namespace vorel::detail {
namespace {

// Tabs begin this far from the start of the strip and leave the arrow and a margin free at its end.
constexpr int kArrowLength = 17;
constexpr int kEndMargin = 15;
constexpr int kEdgeMargin = 5;
constexpr int kArrowRoom = 22;

} // namespace

StripPlacement placeTabs(const std::vector<int> &lengths, int iStripLength, int iStart, bool bReversed)
{
    StripPlacement placement;
    int iRoom = iStripLength - kArrowLength - kEndMargin;
    if (iRoom < 0)
        return placement;

    placement.bFits = true;
    placement.leadingEdge.reserve(lengths.size());
    int iEdge = iStart;
    for (int iLength : lengths) {
        // A strip of 200 has room for 168: tabs of 80, 60 and 50 leave 88, 28 and then -22, so two
        // are placed and bOverflow is set. Layout stops at the first tab that does not fit, even
        // if a later one is shorter.
        iRoom -= iLength;
        if (iRoom < 0) {
            placement.bOverflow = true;
            break;
        }
        // The recorded edge is the smaller coordinate either way, so a reversed strip steps back
        // first: from 200, a tab of 80 is placed at 120.
        if (bReversed) {
            iEdge -= iLength;
            placement.leadingEdge.push_back(iEdge);
        } else {
            placement.leadingEdge.push_back(iEdge);
            iEdge += iLength;
        }
    }
    return placement;
}

QRectF dragArea(const StripAxis &axis, const QRectF &strip, qreal dTabLength, bool bArrowShown)
{
    const qreal dStart = axis.along(strip.topLeft()) + kEdgeMargin;
    // The tab's own length comes off because the area bounds its leading edge. A strip of 300 from
    // 0 and a tab of 100 give 5 to 195, a length of 190, or 168 with the arrow shown.
    qreal dLength = axis.length(strip.size()) - (dTabLength + kEdgeMargin) - kEdgeMargin;
    if (bArrowShown)
        dLength -= kArrowRoom;
    if (axis.bVertical)
        return QRectF(strip.x(), dStart, strip.width(), dLength);
    return QRectF(dStart, strip.y(), dLength, strip.height());
}

} // namespace vorel::detail
