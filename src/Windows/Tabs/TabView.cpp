/*
 * Shows a tab strip scene without scroll bars and gives it its size: a resize sets the scene's
 * rectangle, and the scene then lays out its tabs. Skin values set on the view are stored in its
 * own TabSkin, which the getters read, and passed to the scene's setter of the same name. The
 * background pixmap stays with the view, as its brush.
 */
#include <vorel/Windows/TabScene.h>
#include <vorel/Windows/TabView.h>

#include "Windows/Tabs/TabSkin.h"

#include <QResizeEvent>

namespace vorel {

TabView::TabView(TabScene *pScene, QWidget *parent)
    : QGraphicsView(pScene, parent)
    , m_pScene(pScene)
    , m_pSkin(std::make_unique<detail::TabSkin>())
{
    // Lets drags reach the scene, whose dragEnterEvent decides whether to take them.
    setAcceptDrops(true);
    // With tracking on, moves without a pressed button are delivered too.
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

TabView::~TabView() = default;

// A new size of 400 by 39 gives the scene the rectangle 0, 0, 400, 39, so the strip fills the
// viewport and nothing is left to scroll.
void TabView::resizeEvent(QResizeEvent *pEvent)
{
    // Sizing the scene is what lays the strip out.
    if (m_pScene)
        m_pScene->setSceneRect(0, 0, pEvent->size().width(), pEvent->size().height());
    QGraphicsView::resizeEvent(pEvent);
}

QPixmap TabView::GetBkgroundPixmap() const
{
    return m_pmBackground;
}

void TabView::SetBkgroundPixmap(const QPixmap &pixmap)
{
    m_pmBackground = pixmap;
    // The brush repeats a pixmap that is smaller than the view. Unlike the skin values, it needs
    // no layout to show.
    setBackgroundBrush(QBrush(pixmap.scaled(pixmap.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

// Each skin value is kept for its getter and handed to the scene, which passes it on at its next layout.
#define HALVEX_TAB_VIEW_SKIN(Getter, Setter, Type, field)                                                              \
    Type TabView::Getter() const                                                                                       \
    {                                                                                                                  \
        return m_pSkin->field;                                                                                         \
    }                                                                                                                  \
    void TabView::Setter(const Type &value)                                                                            \
    {                                                                                                                  \
        m_pSkin->field = value;                                                                                        \
        if (m_pScene)                                                                                                  \
            m_pScene->Setter(value);                                                                                   \
    }

// Each line defines one getter and one setter. A new value needs a field in TabSkin, a setter of
// the same name in TabScene, a comparison in looksAlike and a copy step in the layout, or the
// items would not show it.
HALVEX_TAB_VIEW_SKIN(GetArrowPixmap, SetArrowPixmap, QPixmap, pmArrow)
HALVEX_TAB_VIEW_SKIN(GetArrowItemSelPixmap, SetArrowItemSelPixmap, QPixmap, pmSelArrowItem)
HALVEX_TAB_VIEW_SKIN(GetArrowItemHoverPixmap, SetArrowItemHoverPixmap, QPixmap, pmHoverArrowItem)
HALVEX_TAB_VIEW_SKIN(GetArrowItemUnselPixmap, SetArrowItemUnselPixmap, QPixmap, pmUnSelArrowItem)
HALVEX_TAB_VIEW_SKIN(GetSelPixmap, SetSelPixmap, QPixmap, pmSel)
HALVEX_TAB_VIEW_SKIN(GetUnSelPixmap, SetUnSelPixmap, QPixmap, pmUnSel)
HALVEX_TAB_VIEW_SKIN(GetClosePixmap, SetClosePixmap, QPixmap, pmClose)
HALVEX_TAB_VIEW_SKIN(GetCloseHoverPixmap, SetCloseHoverPixmap, QPixmap, pmCloseHover)
HALVEX_TAB_VIEW_SKIN(GetTabLinePixmap, SetTabLinePixmap, QPixmap, pmTabLine)
HALVEX_TAB_VIEW_SKIN(GetTabTextColor, SetTabTextColor, QColor, colorTabText)

#undef HALVEX_TAB_VIEW_SKIN

} // namespace vorel
