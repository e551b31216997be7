#pragma once

#include <vorel/Export.h>

#include <QListWidget>

namespace vorel {

/// The library's QListWidget: the same widget with the library's scroll bars, polished at once so that style
/// sheets apply from the start.
class HALVEX_EXPORT ListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit ListWidget(QWidget *parent = nullptr);
};

} // namespace vorel
