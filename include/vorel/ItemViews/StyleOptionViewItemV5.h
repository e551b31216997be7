#pragma once

#include <vorel/Export.h>

#include <QColor>
#include <QStyleOptionViewItem>

namespace vorel {

/// The option with which a library view asks its delegate to paint a row's decorations
/// (AbstractItemViewDelegate::PaintOther): the row's item option plus the view's grid line settings.
///
/// Built from a QStyleOptionViewItem, all of which it copies, `version` included; the view sets `version` to 5
/// before handing it over.
class HALVEX_EXPORT StyleOptionViewItemV5 : public QStyleOptionViewItem
{
public:
    StyleOptionViewItemV5() = default;
    explicit StyleOptionViewItemV5(const QStyleOptionViewItem &other);

    bool bShowGridLine = true;
    QColor colorGridLine{214, 214, 214};
};

} // namespace vorel
