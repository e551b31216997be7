#pragma once

#include <QPointF>
#include <QRectF>

#include <vector>

namespace vorel::detail {

/// The coordinate along which a tab strip runs, so that rows and columns share one routine for laying out
/// and for dragging tabs.
struct StripAxis
{
    bool bVertical = false;

    qreal along(const QPointF &point) const { return bVertical ? point.y() : point.x(); }
    qreal length(const QSizeF &size) const { return bVertical ? size.height() : size.width(); }
    QPointF point(qreal dAlong, qreal dAcross) const
    {
        return bVertical ? QPointF(dAcross, dAlong) : QPointF(dAlong, dAcross);
    }
};

/// Where the tabs that fit into a strip go. Every value is whole pixels, as the strip has always counted.
struct StripPlacement
{
    bool bFits = false;           ///< False when the strip is too small for any layout at all.
    std::vector<int> leadingEdge; ///< Of each tab that fits, in index order.
    bool bOverflow = false;       ///< Some tabs did not fit.
};

/// The tabs' lengths along the strip, how long it is, and where the first tab starts. A reversed strip (right
/// to left) grows towards smaller coordinates from iStart.
StripPlacement placeTabs(const std::vector<int> &lengths, int iStripLength, int iStart, bool bReversed);

/// The room for the leading edge of a dragged tab: clear of both ends of the strip, and of the overflow arrow
/// when it shows.
QRectF dragArea(const StripAxis &axis, const QRectF &strip, qreal dTabLength, bool bArrowShown);

} // namespace vorel::detail
