#pragma once

#include <vorel/ItemViews/TreeView.h>

namespace vorel {

/// The tree in a location combo box's drop-down: no grid lines, no root decoration, no header.
class ComboBoxTreeView : public TreeView
{
    Q_OBJECT

public:
    explicit ComboBoxTreeView(QWidget *parent = nullptr);
};

} // namespace vorel
