/*
 * Draws tags as bars over their time spans, with an icon above a bar where there is room. Draw()
 * also records a hit box for each icon it paints, keyed by the tag's begin time. TagAt() searches
 * those boxes, so it answers for the last drawing, and the key it yields is what TagText() and
 * RemoveTag() take.
 */
#include "Charts/Layers/TagSeries.h"

#include "Charts/Engine/ChartStyleOption.h"

#include <QPainter>

#include <algorithm>

namespace vorel {

namespace {

constexpr int kIconRise = 20;    // the icon's top above the bar's top
constexpr int kIconSpacing = 16; // an icon must start further right than this from the previous one
constexpr int kIconSize = 18;    // the hit box

} // namespace

void TagSeries::AddTag(qint64 begin, int top, qint64 end, int bottom, const QString &strText)
{
    m_vecTags.append({begin, top, end, bottom, strText});
    Changed();
}

bool TagSeries::TagAt(const QPoint &pt, qint64 &key) const
{
    for (auto it = m_mapTagIcons.cbegin(); it != m_mapTagIcons.cend(); ++it) {
        if (it.value().contains(pt)) {
            key = it.key();
            return true;
        }
    }
    return false;
}

void TagSeries::RemoveTag(qint64 key)
{
    // Only the first tag with this begin time goes; others that share it stay. The icon boxes
    // remain as drawn until the next Draw() or Clear().
    const auto it =
        std::find_if(m_vecTags.begin(), m_vecTags.end(), [key](const TagItem &tag) { return tag.begin == key; });
    if (it == m_vecTags.end())
        return;
    m_vecTags.erase(it);
    Changed();
}

QString TagSeries::TagText(qint64 key) const
{
    for (const TagItem &tag : m_vecTags) {
        if (tag.begin == key)
            return tag.text;
    }
    return QString();
}

void TagSeries::Clear()
{
    m_vecTags.clear();
    m_mapTagIcons.clear();
    ChartSeries::Clear();
}

void TagSeries::Recalculate() {}

int TagSeries::GetType() const
{
    return 8;
}

void TagSeries::Draw(QPainter *pPainter, ChartStyleOption *pOption)
{
    // Cleared before the early return, so no box outlives the drawing it came from.
    m_mapTagIcons.clear();
    if (!pPainter || !pOption)
        return;
    const AxisWindow window = Window();
    int lastIconRight = -1;
    for (const TagItem &tag : qAsConst(m_vecTags)) {
        if (!window.Overlaps(tag.begin, tag.end))
            continue;
        // The explicit double lets the integer tag time be compared with the window's bound.
        const int left = XToPixel(std::max<double>(tag.begin, window.dMin));
        const int right = XToPixel(std::min<double>(tag.end, window.dMax));
        // A tag too short for a pixel still gets a bar one column wide.
        const int width = std::max(right - left, 1);
        pPainter->fillRect(QRect(QPoint(left, tag.top), QPoint(left + width - 1, tag.bottom - 1)),
                           QBrush(pOption->m_colorTag));
        // An icon at x = 100 sets the limit to 116: a tag at 116 gets a bar only, one at 117 gets
        // an icon too. Tags are taken in the order added, so a later one further left gets no
        // icon. The start value of -1 lets an icon stand at column 0.
        if (pOption->m_pixTag.isNull() || left <= lastIconRight)
            continue;
        const QPoint iconTopLeft(left, tag.top - kIconRise);
        pPainter->drawPixmap(iconTopLeft, pOption->m_pixTag);
        lastIconRight = left + kIconSpacing;
        // The hit box has a fixed size, whatever the size of the pixmap.
        m_mapTagIcons.insert(tag.begin, QRect(iconTopLeft, QSize(kIconSize, kIconSize)));
    }
}

} // namespace vorel
