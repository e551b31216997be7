#pragma once

#include "Support/SignalLog.h"

#include <vorel/Pictures/PicBaseLabel.h>

#include <QPixmap>
#include <QVector>
#include <QWidget>

namespace pictures {

using Ids = QList<unsigned int>;

inline QList<QPixmap> pixmaps(int iCount, const QColor &colour = Qt::darkCyan)
{
    QPixmap pixmap(8, 8);
    pixmap.fill(colour);
    return QVector<QPixmap>(iCount, pixmap).toList();
}

/// A picture list placed in a shown host without a layout, so that its size stays what the test gives it, with
/// a log of the list's signals.
template <typename List>
struct ListBox
{
    QWidget host;
    List *pList;
    support::SignalLog log;

    template <typename... Args>
    explicit ListBox(Args... args)
        : pList(new List(args..., &host))
        , log(pList)
    {
        host.resize(2400, 2400);
        host.show();
        pList->show();
        log.take();
    }
    vorel::PicBaseLabel *tile(int i) const
    {
        QList<vorel::PicBaseLabel *> tiles;
        pList->GetPicLabels(&tiles);
        return tiles.value(i);
    }
    Ids tileIds() const
    {
        Ids ids;
        for (int i = 0; tile(i); ++i)
            ids << tile(i)->GetLsh();
        return ids;
    }
};

} // namespace pictures
