#include "Common/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vorel::detail {
namespace {

qint64 squaredDistance(const QRect &rect, QPoint point)
{
    const qint64 dx = point.x() < rect.left() ? rect.left() - point.x() : std::max(0, point.x() - rect.right());
    const qint64 dy = point.y() < rect.top() ? rect.top() - point.y() : std::max(0, point.y() - rect.bottom());
    return dx * dx + dy * dy;
}

qint64 overlapArea(const QRect &a, const QRect &b)
{
    const QRect overlap = a.intersected(b);
    return overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
}

} // namespace

QVector<ScreenArea> currentScreens()
{
    QVector<ScreenArea> screens;
    const auto allScreens = QGuiApplication::screens();
    for (const QScreen *pScreen : allScreens)
        screens.push_back({pScreen->geometry(), pScreen->availableGeometry()});
    return screens;
}

const ScreenArea *screenAt(const QVector<ScreenArea> &screens, QPoint point)
{
    const auto nearest = std::min_element(screens.cbegin(), screens.cend(), [point](const auto &a, const auto &b) {
        return squaredDistance(a.geometry, point) < squaredDistance(b.geometry, point);
    });
    return nearest == screens.cend() ? nullptr : &*nearest;
}

const ScreenArea *screenOf(const QVector<ScreenArea> &screens, const QWidget *pWidget)
{
    if (screens.isEmpty() || !pWidget)
        return screens.isEmpty() ? nullptr : &screens.first();
    const QRect global(pWidget->mapToGlobal(QPoint(0, 0)), pWidget->size());
    const auto most = std::max_element(screens.cbegin(), screens.cend(), [&global](const auto &a, const auto &b) {
        return overlapArea(a.geometry, global) < overlapArea(b.geometry, global);
    });
    return overlapArea(most->geometry, global) > 0 ? &*most : screenAt(screens, global.center());
}

QPoint availablePoint(QPoint point, const QVector<ScreenArea> &screens)
{
    const bool bFree = std::any_of(screens.cbegin(), screens.cend(),
                                   [point](const ScreenArea &screen) { return screen.available.contains(point); });
    const ScreenArea *pNearest = screenAt(screens, point);
    if (bFree || !pNearest)
        return point;
    const QRect &free = pNearest->available;
    return {std::clamp(point.x(), free.left(), std::max(free.left(), free.right())),
            std::clamp(point.y(), free.top(), std::max(free.top(), free.bottom()))};
}

QRect keptOnScreen(QRect rect, const QRect &screen)
{
    if (rect.right() >= screen.right())
        rect.translate(-(rect.right() - screen.right() + 1), 0);
    if (rect.bottom() >= screen.bottom())
        rect.translate(0, -(rect.bottom() - screen.bottom() + 1));
    return rect;
}

QRect placedAtAnchor(const QRect &anchor, QSize size, const QRect &screen)
{
    int iTop = anchor.bottom();
    if (anchor.bottom() + size.height() > screen.bottom() && anchor.top() - size.height() >= screen.top())
        iTop = anchor.top() - size.height();
    int iLeft = std::max(anchor.left(), screen.left());
    if (iLeft + size.width() > screen.right())
        iLeft = screen.right() - size.width();
    return {QPoint(iLeft, iTop), size};
}

QPoint centredOn(QSize size, const QRect &screen)
{
    return screen.topLeft() + QPoint((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2);
}

} // namespace vorel::detail
