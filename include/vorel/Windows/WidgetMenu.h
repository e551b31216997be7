#pragma once

#include <vorel/Windows/Menu.h>

namespace vorel {

/// A popup that holds a widget rather than menu items.
///
/// It paints and sizes itself as a plain widget: no menu frame, no items, and a size hint that comes from
/// its layout. Give it a layout with the widget in it.
class HALVEX_EXPORT WidgetMenu : public Menu
{
    Q_OBJECT

public:
    explicit WidgetMenu(QWidget *parent = nullptr);
    ~WidgetMenu() override;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *pEvent) override;
};

} // namespace vorel
