/*
 * Draws one push button as a row of equal segments, marked up to the chosen rank. Ranks count from
 * 1 and segments from 0. Painting and mouse handling lay out the segments from the same widget
 * size, so the segment hit is the one drawn.
 */
#include <vorel/Controls/RankButton.h>

#include "Controls/Segments.h"

#include <QMouseEvent>
#include <QPointer>
#include <QStyleOptionButton>

namespace vorel {

RankButton::RankButton(QWidget *parent)
    : PushButton(parent)
    , m_rankTexts({tr("Low"), tr("Middle"), tr("High")})
{
    // Moves must arrive without a pressed button for the tooltip to follow the pointer.
    setMouseTracking(true);
}

RankButton::~RankButton() = default;

void RankButton::SetRankCount(int count)
{
    m_iRankCount = count;
}

void RankButton::SetCurrentRank(int rank)
{
    if (rank >= 1 && rank <= m_iRankCount)
        m_iCurrentRank = rank;
}

unsigned int RankButton::GetCurrentRank() const
{
    return static_cast<unsigned int>(m_iCurrentRank);
}

void RankButton::SetRankTextList(const QStringList &texts)
{
    m_rankTexts = texts;
}

void RankButton::initStyleOption(QStyleOptionButton *option) const
{
    detail::initSegmentOption(option, this);
}

int RankButton::segmentAt(QPoint pos) const
{
    return detail::segmentAt(detail::equalSegments(width(), height(), m_iRankCount), pos);
}

void RankButton::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QList<QRect> segments = detail::equalSegments(option.rect.width(), option.rect.height(), m_iRankCount);
    detail::paintSegments(this, option, segments, m_rankTexts, [this](int i) {
        return i + 1 <= m_iCurrentRank ? detail::SegmentMark::On : detail::SegmentMark::Off;
    });
}

void RankButton::mouseReleaseEvent(QMouseEvent *pEvent)
{
    if (pEvent->button() != Qt::LeftButton) {
        pEvent->ignore();
        return;
    }
    // A 192-pixel widget with three ranks has segments at 0, 66 and 132, each 60 wide; x = 70
    // gives rank 2, x = 62 falls in a gap and keeps the rank.
    const int iSegment = segmentAt(pEvent->pos());
    // Set before the base class runs, so that a clicked() handler reads the new rank.
    if (iSegment >= 0)
        m_iCurrentRank = iSegment + 1;
    update();
    // The release goes on to the button, which lets it up and emits released() and clicked().
    PushButton::mouseReleaseEvent(pEvent);
}

void RankButton::mouseMoveEvent(QMouseEvent *pEvent)
{
    const int iSegment = segmentAt(pEvent->pos());
    setToolTip(iSegment >= 0 && iSegment < m_rankTexts.size() ? m_rankTexts.at(iSegment) : QString());
    update();
    PushButton::mouseMoveEvent(pEvent);
}

} // namespace vorel
