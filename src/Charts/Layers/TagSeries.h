#pragma once

#include "Charts/Engine/ChartSeries.h"

#include <QMap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

namespace vorel {

/// Tags on the time axis: a bar in the option's tag colour across each tag's visible part, and the option's
/// tag pixmap 20 pixels above the bar's left end.
///
/// A tag is known by its begin (axis seconds): TagAt() answers with that key, which RemoveTag() and
/// TagText() take, also for a tag that begins before the window. An icon closer than 17 pixels to the
/// previous drawn one is left out (its bar is drawn), so dense tags cost one bar each. Without a tag pixmap no
/// icon is drawn and none can be hit. The icons hit-tested are those of the last Draw.
class TagSeries : public ChartSeries
{
public:
    /// Begin and end in axis seconds, top and bottom in pixels.
    struct TagItem
    {
        qint64 begin = 0;
        int top = 0;
        qint64 end = 0;
        int bottom = 0;
        QString text;
    };

    TagSeries() = default;

    void AddTag(qint64 begin, int top, qint64 end, int bottom, const QString &strText);
    /// The key of the first icon, in key order, whose 18 x 18 rectangle holds pt (edges included).
    bool TagAt(const QPoint &pt, qint64 &key) const;
    /// Removes the first tag that begins at key; nothing when none does.
    void RemoveTag(qint64 key);
    /// The text of the first tag that begins at key, or an empty string.
    QString TagText(qint64 key) const;
    /// Removes the tags and their icons, then the points.
    void Clear() override;

    void Recalculate() override;
    void Draw(QPainter *pPainter, ChartStyleOption *pOption) override;
    int GetType() const override;

private:
    QVector<TagItem> m_vecTags;
    QMap<qint64, QRect> m_mapTagIcons; ///< icon rectangles of the last Draw, by tag begin
};

} // namespace vorel
