#include <vorel/Common/Placement.h>

#include "Common/ScreenPlacement.h"

#include <QLayout>
#include <QWidget>

namespace vorel {

QPoint GetAvailablePoint(QPoint point)
{
    return detail::availablePoint(point, detail::currentScreens());
}

QRect GetAvailableGeometry(const QRect &rect, const QWidget *pWidget)
{
    const QVector<detail::ScreenArea> screens = detail::currentScreens();
    const QRect moved(detail::availablePoint(rect.topLeft(), screens), rect.size());
    const detail::ScreenArea *pScreen = detail::screenOf(screens, pWidget);
    return pScreen ? detail::keptOnScreen(moved, pScreen->geometry) : moved;
}

QRect GetBorderAvailableGeometry(const QRect &anchor, const QWidget *pPopup)
{
    if (!pPopup)
        return QRect();
    if (QLayout *pLayout = pPopup->layout())
        pLayout->activate();
    const QSize size = pPopup->rect().size();

    const QVector<detail::ScreenArea> screens = detail::currentScreens();
    const QPoint centre((anchor.left() + anchor.right()) / 2, (anchor.top() + anchor.bottom()) / 2);
    const detail::ScreenArea *pScreen = detail::screenAt(screens, centre);
    return pScreen ? detail::placedAtAnchor(anchor, size, pScreen->geometry) : QRect(anchor.bottomLeft(), size);
}

QWidget *GetIndependentWindow(QWidget *pWidget, const char *szClassName)
{
    if (!pWidget)
        return nullptr;
    const auto isWanted = [szClassName](const QWidget *pCandidate) {
        return pCandidate->isWindow() && (!szClassName || !pCandidate->inherits(szClassName));
    };
    if (szClassName && isWanted(pWidget))
        return pWidget;
    for (QWidget *pAncestor = pWidget->parentWidget(); pAncestor; pAncestor = pAncestor->parentWidget()) {
        if (isWanted(pAncestor))
            return pAncestor;
    }
    return nullptr;
}

QWidget *GetParentWindow(QObject *pObject)
{
    for (QObject *pCurrent = pObject; pCurrent; pCurrent = pCurrent->parent()) {
        if (!pCurrent->isWidgetType())
            continue;
        auto *pWidget = static_cast<QWidget *>(pCurrent);
        if ((pWidget->windowFlags() & Qt::Popup) != Qt::Popup)
            return pWidget;
    }
    return nullptr;
}

void MoveToScreenCenter(QWidget *pWidget)
{
    if (!pWidget)
        return;
    const QVector<detail::ScreenArea> screens = detail::currentScreens();
    if (const detail::ScreenArea *pScreen = detail::screenOf(screens, pWidget))
        pWidget->move(detail::centredOn(pWidget->size(), pScreen->geometry));
}

} // namespace vorel
