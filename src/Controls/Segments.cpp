/*
 * Computes the rectangles of a segmented button, finds the one under a point and paints each as a
 * push button. Callers pass the same layout to hit testing and painting so that both agree.
 */
#include "Controls/Segments.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace vorel::detail {

namespace {

// A marked segment borrows the look the style gives a hovered, focused button.
constexpr QStyle::State kMarked = QStyle::State_MouseOver | QStyle::State_HasFocus;

} // namespace

QList<QRect> equalSegments(int iWidth, int iHeight, int iCount)
{
    QList<QRect> segments;
    if (iCount <= 0)
        return segments;
    // Rounding down leaves spare pixels on the right: 200 wide with three segments gives 62 each,
    // at 0, 68 and 136, and 2 unused.
    const int iSegment = (iWidth - kSegmentGap * (iCount - 1)) / iCount;
    for (int i = 0; i < iCount; ++i)
        segments.append(QRect(i * (iSegment + kSegmentGap), 0, iSegment, iHeight));
    return segments;
}

QList<QRect> measuredSegments(const QList<int> &widths, int iHeight)
{
    QList<QRect> segments;
    int iLeft = 0;
    for (int iWidth : widths) {
        segments.append(QRect(iLeft, 0, iWidth, iHeight));
        // Widths 40 and 50 start at 0 and 46.
        iLeft += iWidth + kSegmentGap;
    }
    return segments;
}

int segmentAt(const QList<QRect> &segments, QPoint pos)
{
    for (int i = 0; i < segments.size(); ++i) {
        if (segments.at(i).contains(pos))
            return i;
    }
    return -1;
}

void initSegmentOption(QStyleOptionButton *pOption, const QWidget *pButton)
{
    if (!pOption)
        return;
    pOption->initFrom(pButton);
    pOption->features = QStyleOptionButton::DefaultButton;
    pOption->state |= QStyle::State_Raised;
}

void paintSegments(QWidget *pButton, QStyleOptionButton option, const QList<QRect> &segments, const QStringList &texts,
                   const std::function<SegmentMark(int)> &mark)
{
    QStylePainter painter(pButton);
    for (int i = 0; i < segments.size(); ++i) {
        option.rect = segments.at(i);
        if (i < texts.size())
            option.text = texts.at(i);
        switch (mark(i)) {
        case SegmentMark::On:
            option.state |= kMarked;
            break;
        case SegmentMark::Off:
            // Also clears a real hover or focus that the widget itself passed in.
            option.state &= ~kMarked;
            break;
        case SegmentMark::Keep:
            break;
        }
        painter.drawControl(QStyle::CE_PushButton, option);
    }
}

} // namespace vorel::detail
