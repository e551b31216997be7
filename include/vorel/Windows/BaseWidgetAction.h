#pragma once

#include <vorel/Export.h>
#include <vorel/Windows/WidgetAction.h>

#include <QPointer>

namespace vorel {

class Widget;

/// A widget action that comes with its own empty container (a vorel::Widget), shown by every menu that shows the
/// action. Subclasses and hosts reach it through defaultWidget() and fill it with controls.
///
/// The action owns the container; a container that someone else deleted is not deleted again.
class HALVEX_EXPORT BaseWidgetAction : public WidgetAction
{
public:
    explicit BaseWidgetAction(QObject *parent = nullptr);
    ~BaseWidgetAction() override;

private:
    QPointer<Widget> m_pContainer;
};

} // namespace vorel
