#pragma once

#include <QList>
#include <QRect>
#include <QStringList>

#include <functional>

class QStyleOptionButton;
class QWidget;

namespace vorel::detail {

/// Pixels between two segments of a segmented button.
constexpr int kSegmentGap = 6;

/// N segments of equal width sharing `width` with gaps between them; none for N <= 0.
QList<QRect> equalSegments(int iWidth, int iHeight, int iCount);

/// Segments of the given widths, each followed by a gap.
QList<QRect> measuredSegments(const QList<int> &widths, int iHeight);

/// The first segment that holds the point, edges included, or -1.
int segmentAt(const QList<QRect> &segments, QPoint pos);

/// The option a segmented button draws from: the widget's state, the default-button look, raised.
void initSegmentOption(QStyleOptionButton *pOption, const QWidget *pButton);

enum class SegmentMark { On, Off, Keep };

/// Draws each segment as a push button. A segment past the texts keeps the text of the one before it, and
/// Keep leaves the marking as the segment before had it.
void paintSegments(QWidget *pButton, QStyleOptionButton option, const QList<QRect> &segments, const QStringList &texts,
                   const std::function<SegmentMark(int)> &mark);

} // namespace vorel::detail
