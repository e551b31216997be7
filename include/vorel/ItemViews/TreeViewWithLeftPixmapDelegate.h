#pragma once

#include <vorel/ItemViews/TableDelegate.h>

namespace vorel {

/// A table delegate for rows with action pixmaps on the left that appear under the pointer. A selected cell is
/// painted as if hovered, so it shows its pixmaps wherever the pointer is. PixmapAlignmentRole and
/// PixmapShowStateRole are not read.
class HALVEX_EXPORT TreeViewWithLeftPixmapDelegate : public TableDelegate
{
    Q_OBJECT

public:
    explicit TreeViewWithLeftPixmapDelegate(vorel::AbstractItemView *pView = nullptr);

    void paint(QPainter *pPainter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    Qt::Alignment ItemPixmapAlignment(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QStyle::StateFlag ItemPixmapShowStateFlag(const QModelIndex &index) const override;
};

} // namespace vorel
