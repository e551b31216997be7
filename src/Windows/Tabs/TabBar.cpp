/*
 * Tabs keep their natural width and long titles are cut at the end; the bar is installed before
 * any tab can be added.
 */
#include <vorel/Windows/TabBar.h>
#include <vorel/Windows/TabWidget.h>

namespace vorel {

TabBar::TabBar(QWidget *parent)
    : QTabBar(parent)
{
    setExpanding(false);
    setElideMode(Qt::ElideRight);
}

TabBar::~TabBar() = default;

TabWidget::TabWidget(QWidget *parent)
    : QTabWidget(parent)
{
    setTabBar(new TabBar(this));
}

TabWidget::~TabWidget() = default;

} // namespace vorel
