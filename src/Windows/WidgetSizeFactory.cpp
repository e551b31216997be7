/*
 * Maximises, restores and makes widgets full screen by setting their geometry directly instead of
 * using Qt's window states. The state and the geometry to return to are kept as dynamic properties
 * on the widget itself, so separate factory objects agree about the same widget. The factory holds
 * only the size limits given back on restore. ShowMaximized() and the fixed form of
 * ShowFullScreen() save the geometry, and ShowNormal() uses it up.
 */
#include <vorel/Windows/WidgetSizeFactory.h>

#include "Common/ScreenPlacement.h"

#include <QRect>
#include <QVariant>
#include <QWidget>

namespace vorel {
namespace {

const char *const g_szStateProperty = "_zub_WidgetSizeFactory_";
const char *const g_szGeometryProperty = "_zub_WidgetGeometry_";

// Normal is 0, which is also what a missing property converts to, so an untouched widget counts as
// normal.
enum State : uint { Normal = 0, Maximized = 1, FullScreen = 2 };

void setState(QWidget *widget, State state)
{
    widget->setProperty(g_szStateProperty, uint(state));
}

void saveGeometry(QWidget *widget)
{
    widget->setProperty(g_szGeometryProperty, QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
}

QRect savedGeometry(const QWidget *widget)
{
    const QVariant saved = widget->property(g_szGeometryProperty);
    return saved.isValid() ? saved.toRect() : QRect();
}

/// The whole screen that holds most of the widget, or its work area. Null without screens.
QRect screenRect(const QWidget *widget, bool bAvailable)
{
    const QVector<detail::ScreenArea> screens = detail::currentScreens();
    const detail::ScreenArea *pScreen = detail::screenOf(screens, widget);
    if (!pScreen)
        return {};
    return bAvailable ? pScreen->available : pScreen->geometry;
}

} // namespace

// Until setRestoreSize() is called, a restored widget may take any size up to 10000 by 10000.
WidgetSizeFactory::WidgetSizeFactory()
    : m_sizeRestoreMinimum(0, 0)
    , m_sizeRestoreMaximum(10000, 10000)
{}

WidgetSizeFactory::~WidgetSizeFactory() = default;

void WidgetSizeFactory::ShowMaximized(QWidget *widget)
{
    if (!widget || IsMaximized(widget))
        return;
    // The target is looked up before anything is changed, so without a screen the widget keeps its
    // geometry and state.
    const QRect target = screenRect(widget, true);
    if (!target.isValid())
        return;
    // Has to come before the geometry changes, or the maximised rectangle would be saved as the
    // one to return to.
    saveGeometry(widget);
    SetWidgetGeometry(widget, target, true);
    setState(widget, Maximized);
    widget->show();
}

void WidgetSizeFactory::ShowNormal(QWidget *widget, const QSize &size)
{
    ShowNormal(widget, size, true);
}

void WidgetSizeFactory::ShowFullScreen(QWidget *widget)
{
    ShowFullScreen(widget, true);
}

void WidgetSizeFactory::ShowNormal(QWidget *widget, const QSize &size, bool fixed)
{
    if (!widget)
        return;
    const QRect saved = savedGeometry(widget);
    setState(widget, Normal);
    if (saved.isValid()) {
        widget->move(saved.topLeft());
        // A negative width or height stands for the saved size: with 800x600 saved, QSize(-1, -1)
        // restores 800x600, while 640x480 keeps the saved corner but takes the new size.
        SetWidgetSize(widget, size.width() < 0 || size.height() < 0 ? saved.size() : size, fixed);
        widget->show();
        // An invalid rectangle marks the geometry as used, so another ShowNormal() does not move
        // the widget back again.
        widget->setProperty(g_szGeometryProperty, QRect());
    } else if (size.width() >= 0 && size.height() >= 0) {
        SetWidgetSize(widget, size, fixed);
    }
    // Lifts the fixed size of the maximised state, so the window can be resized again.
    widget->setMinimumSize(m_sizeRestoreMinimum);
    widget->setMaximumSize(m_sizeRestoreMaximum);
}

void WidgetSizeFactory::ShowFullScreen(QWidget *widget, bool fixed)
{
    if (!widget || IsFullScreen(widget))
        return;
    if (fixed) {
        saveGeometry(widget);
        SetWidgetGeometry(widget, screenRect(widget, false), true);
        setState(widget, FullScreen);
    } else if (QWidget *pParent = widget->parentWidget()) {
        // Here the parent decides which screen is filled. The size is not pinned, and no geometry
        // is saved.
        SetWidgetGeometry(widget, screenRect(pParent, false), false);
        setState(widget, FullScreen);
    }
    widget->show();
}

void WidgetSizeFactory::setRestoreSize(const QSize &minimum, const QSize &maximum)
{
    m_sizeRestoreMinimum = minimum;
    m_sizeRestoreMaximum = maximum;
}

bool WidgetSizeFactory::IsMinimized(QWidget *widget) const
{
    // Minimising is left to Qt, so this asks the window state and not the property.
    return widget && widget->isMinimized();
}

bool WidgetSizeFactory::IsMaximized(QWidget *widget) const
{
    if (!widget)
        return false;
    const QVariant state = widget->property(g_szStateProperty);
    return state.isValid() && state.toUInt() == Maximized;
}

bool WidgetSizeFactory::IsFullScreen(QWidget *widget) const
{
    return widget && widget->property(g_szStateProperty).toUInt() == FullScreen;
}

void WidgetSizeFactory::SetWidgetSize(QWidget *widget, const QSize &size, bool fixed)
{
    // ShowNormal() lets a size of 0 through as given; it ends here without effect.
    if (size.width() <= 0 || size.height() <= 0)
        return;
    // Polishing can apply size limits from a style sheet, so it is done first and the size set
    // below comes after them.
    widget->ensurePolished();
    if (fixed)
        widget->setFixedSize(size);
    else
        widget->resize(size);
}

void WidgetSizeFactory::SetWidgetGeometry(QWidget *widget, const QRect &rect, bool fixed)
{
    if (!rect.isValid())
        return;
    widget->ensurePolished();
    if (fixed) {
        widget->move(rect.topLeft());
        widget->setFixedSize(rect.size());
    } else {
        widget->setGeometry(rect);
    }
}

} // namespace vorel
