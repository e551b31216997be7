#pragma once

#include <vorel/Export.h>

#include <QStackedWidget>

namespace vorel {

/// A QStackedWidget of its own class, so that style sheets can select the library's stacks by type.
class HALVEX_EXPORT StackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    explicit StackedWidget(QWidget *parent = nullptr);
};

} // namespace vorel
