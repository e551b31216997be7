#pragma once

#include <QMargins>
#include <QSize>
#include <QVector>

namespace vorel::detail {

/// Measures along a folding bar: widths for a row, heights for a column.
struct FoldAxis
{
    explicit FoldAxis(Qt::Orientation orientation)
        : bHorizontal(orientation == Qt::Horizontal)
    {}

    int length(QSize size) const { return bHorizontal ? size.width() : size.height(); }
    /// The leading and the trailing margin together.
    int margins(const QMargins &margins) const
    {
        return bHorizontal ? margins.left() + margins.right() : margins.top() + margins.bottom();
    }

    bool bHorizontal = true;
};

/// How many of the widgets, taken in order, stay in a bar of the given length; the rest fold behind the button.
///
/// The button's length is kept free while another widget follows, and given up for the last one: a bar in which
/// every widget fits shows no button.
inline int widgetsThatFit(const QVector<int> &lengths, int iBarLength, int iMargins, int iButtonLength)
{
    int iUsed = iMargins + iButtonLength;
    for (int i = 0; i < lengths.size(); ++i) {
        iUsed += lengths.at(i);
        const bool bLast = i == lengths.size() - 1;
        const int iNeeded = bLast ? iUsed - iButtonLength : iUsed;
        if (iNeeded > iBarLength)
            return i;
    }
    return lengths.size();
}

} // namespace vorel::detail
