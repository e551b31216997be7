#pragma once

#include <vorel/ItemViews/TableDelegate.h>

namespace vorel {

/// A table delegate with two further pixmaps, FirstMoreRightPixmapRole and SecondMoreRightPixmapRole, drawn 4 px
/// apart after the three cell pixmaps, hit-tested and reported like them and with their own tool tips
/// (FirstMoreRightPixmapToolTipRole, SecondMoreRightPixmapToolTipRole). Right-aligned, the three cell pixmaps
/// move left to make room, so that all five fit where three would.
class HALVEX_EXPORT MoreRightPixmapDelegate : public TableDelegate
{
    Q_OBJECT

public:
    explicit MoreRightPixmapDelegate(vorel::AbstractItemView *pView = nullptr);

public Q_SLOTS:
    bool helpEvent(QHelpEvent *pEvent, QAbstractItemView *pView, const QStyleOptionViewItem &option,
                   const QModelIndex &miIndex) override;

protected:
    void DrawMoreRightPixmap(QPainter *pPainter, const QStyleOptionViewItem &option, const QModelIndex &index,
                             Qt::Alignment alignment) const override;
    vorel::ItemDataRole CheckMousePos(const QPoint &point, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const override;
    QRect GetItemPixmapRect(vorel::ItemDataRole enumRole, const QStyleOptionViewItem &option, const QModelIndex &index,
                            Qt::Alignment alignment) const override;
};

} // namespace vorel
