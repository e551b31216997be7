#pragma once

#include <vorel/ItemViews/TreeViewWithRightPixmapDelegate.h>

namespace vorel {

/// The right-pixmap delegate for rows that show no selection: a selected cell is painted as if hovered, unless
/// it has a first pixmap, which keeps the selected look.
class HALVEX_EXPORT NoCheckDelegate : public TreeViewWithRightPixmapDelegate
{
    Q_OBJECT

public:
    explicit NoCheckDelegate(vorel::AbstractItemView *pView = nullptr);

    void paint(QPainter *pPainter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace vorel
