#pragma once

#include <vorel/Export.h>

#include <QWidgetAction>

namespace vorel {

/// The library's widget action: puts a widget into a menu.
class HALVEX_EXPORT WidgetAction : public QWidgetAction
{
    Q_OBJECT

public:
    explicit WidgetAction(QObject *parent = nullptr);
    ~WidgetAction() override;

private:
    Q_DISABLE_COPY(WidgetAction)
};

} // namespace vorel
