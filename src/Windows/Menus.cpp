/*
 * Menu types built on QMenu, and a proxy style that pins one metric. WidgetMenu steps past QMenu
 * to QWidget for its size and painting, which turns it into a popup shaped by its layout instead
 * of its actions.
 */
#include <vorel/Windows/FixedIconStyle.h>
#include <vorel/Windows/Menu.h>
#include <vorel/Windows/TitleMenu.h>
#include <vorel/Windows/WidgetMenu.h>

namespace vorel {

Menu::Menu(QWidget *parent)
    : QMenu(parent)
{}

Menu::Menu(const QString &title, QWidget *parent)
    : QMenu(title, parent)
{}

Menu::~Menu() = default;

WidgetMenu::WidgetMenu(QWidget *parent)
    : Menu(parent)
{}

WidgetMenu::~WidgetMenu() = default;

QSize WidgetMenu::sizeHint() const
{
    // QWidget takes the hint from the installed layout; QMenu would work it out from the actions.
    return QWidget::sizeHint();
}

void WidgetMenu::paintEvent(QPaintEvent *pEvent)
{
    // QWidget's handler draws nothing, so no menu panel or entries appear behind the child
    // widgets.
    QWidget::paintEvent(pEvent);
}

TitleMenu::TitleMenu(QWidget *parent)
    : Menu(parent)
{}

TitleMenu::~TitleMenu() = default;

void TitleMenu::openUserManual() {}

void TitleMenu::updateData() {}

void TitleMenu::settings() {}

void TitleMenu::about() {}

bool TitleMenu::getHelp()
{
    return true;
}

FixedIconStyle::FixedIconStyle(int iconSize)
    : m_iIconSize(iconSize)
{}

FixedIconStyle::~FixedIconStyle() = default;

int FixedIconStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int iBase = QProxyStyle::pixelMetric(metric, option, widget);
    // QMenu sizes its icons by this metric; the others pass through from the base style.
    return metric == QStyle::PM_SmallIconSize ? m_iIconSize : iBase;
}

} // namespace vorel
