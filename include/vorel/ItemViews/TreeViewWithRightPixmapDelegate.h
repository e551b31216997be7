#pragma once

#include <vorel/ItemViews/TableDelegate.h>

namespace vorel {

/// A table delegate for rows with action pixmaps that appear only under the pointer, on the right of a
/// left-to-right row and on the left of a right-to-left one. PixmapAlignmentRole and PixmapShowStateRole are
/// not read.
class HALVEX_EXPORT TreeViewWithRightPixmapDelegate : public TableDelegate
{
    Q_OBJECT

public:
    explicit TreeViewWithRightPixmapDelegate(vorel::AbstractItemView *pView = nullptr);

protected:
    Qt::Alignment ItemPixmapAlignment(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QStyle::StateFlag ItemPixmapShowStateFlag(const QModelIndex &index) const override;
};

} // namespace vorel
