/*
 * Places the tabs along a horizontal or vertical strip and lists them in the arrow's menu. A
 * layout measures the tabs, lets detail::placeTabs work out the places, then shows the placed
 * tabs, hides the others and shows the arrow on overflow. It also records m_visibleOrder and
 * m_iShownCount, on which selection and dragging rely. Choosing a hidden tab in the menu moves it
 * forward, which starts another layout.
 */
#include <vorel/Windows/ArrowItem.h>
#include <vorel/Windows/Menu.h>
#include <vorel/Windows/TabBarBackgroundItem.h>
#include <vorel/Windows/TabItem.h>
#include <vorel/Windows/TabScene.h>

#include "Common/LiteralText.h"
#include "Windows/Tabs/StripAxis.h"
#include "Windows/Tabs/TabSkin.h"

#include <QGraphicsView>

// Where the tabs stand, and the menu of those that do not fit.

namespace vorel {
namespace {

constexpr int kEdgeMargin = 5;
constexpr int kArrowLength = 17;
constexpr qreal kAcross = 2;
const QPointF kMenuBelowArrow(2, 41);

// Hands an item the parts of the skin it draws; repaints only what looks different.
void handSkin(TabItem *pItem, detail::TabSkin &itemSkin, int &iItemMode, const detail::TabSkin &skin, bool bHorizontal,
              int iMode)
{
    // Starts from the item's own copy, so parts not handed over keep their value and do not count
    // as a change. In a vertical strip these include the tab line, the text colour and the mode.
    detail::TabSkin next = itemSkin;
    next.pmSel = skin.pmSel;
    next.pmUnSel = skin.pmUnSel;
    next.pmClose = skin.pmClose;
    next.pmCloseHover = skin.pmCloseHover;
    if (bHorizontal) {
        next.pmTabLine = skin.pmTabLine;
        next.colorTabText = skin.colorTabText;
    }
    const int iNextMode = bHorizontal ? iMode : iItemMode;
    if (detail::looksAlike(next, itemSkin) && iNextMode == iItemMode)
        return;
    itemSkin = next;
    iItemMode = iNextMode;
    pItem->update();
}

} // namespace

void TabScene::OnSceneRectChanged(const QRectF &rectScene)
{
    // Stored first, since the layout reads it.
    m_rectScene = rectScene;
    m_pBackground->setWidth(rectScene.width());
    LayoutItems();
}

void TabScene::LayoutItems()
{
    if (m_layoutDirect == Horizontal)
        LayoutItemsHorizontal();
    else if (m_layoutDirect == Vertical)
        LayoutItemsVertical();
    // Emits SignalCurrentChanged, whose slots may delete the scene, so nothing may follow here,
    // and callers that go on must check first.
    ClickItem(m_iCurrentIndex);
}

void TabScene::LayoutItemsHorizontal()
{
    LayoutItemsAlong(detail::StripAxis{false});
}

void TabScene::LayoutItemsVertical()
{
    LayoutItemsAlong(detail::StripAxis{true});
}

void TabScene::LayoutItemsAlong(const detail::StripAxis &axis)
{
    std::vector<int> lengths;
    lengths.reserve(m_tabs.size());
    for (TabItem *pItem : qAsConst(m_tabs)) {
        pItem->refreshGeometry();
        lengths.push_back(int(axis.length(pItem->boundingRect().size())));
    }
    const bool bReversed = !axis.bVertical && IsRightToLeft();
    // In a scene 400 wide the row starts at 5, or at 395 if it is reversed.
    const int iStart = bReversed ? int(sceneRect().width()) - kEdgeMargin : kEdgeMargin;
    const detail::StripPlacement placement =
        detail::placeTabs(lengths, int(axis.length(m_rectScene.size())), iStart, bReversed);
    // Without room the previous positions, m_visibleOrder and m_iShownCount stay as they are.
    if (!placement.bFits)
        return;

    const int iPlaced = int(placement.leadingEdge.size());
    // After a layout, slots and indices agree: with 4 of 6 tabs placed the order is 0, 1, 2, 3,
    // and tabs 4 and 5 are hidden.
    m_visibleOrder.clear();
    for (int i = 0; i < m_tabs.size(); ++i) {
        TabItem *pItem = m_tabs[i];
        if (i >= iPlaced) {
            pItem->hide();
            continue;
        }
        handSkin(pItem, *pItem->m_pSkin, pItem->m_iDrawingMode, *m_pSkin, !axis.bVertical, bReversed ? 1 : 0);
        pItem->setZValue(0);
        pItem->show();
        pItem->setPos(axis.point(placement.leadingEdge[i], kAcross));
        m_visibleOrder.append(i);
    }
    m_iShownCount = iPlaced;

    if (!placement.bOverflow) {
        m_pArrow->hide();
        return;
    }
    // The arrow starts 22 before the end, at 378 in a strip 400 long; in a reversed row it stands
    // at the left edge instead.
    const qreal dArrowEnd = kArrowLength + kEdgeMargin;
    if (axis.bVertical)
        m_pArrow->setPos(kAcross, m_rectScene.height() - dArrowEnd);
    else if (bReversed)
        m_pArrow->setPos(m_rectScene.x() + kEdgeMargin, kAcross);
    else
        m_pArrow->setPos(m_rectScene.x() + m_rectScene.width() - dArrowEnd, kAcross);
    m_pArrow->show();
    detail::TabSkin &arrowSkin = *m_pArrow->m_pSkin;
    arrowSkin.pmArrow = m_pSkin->pmArrow;
    arrowSkin.pmSelArrowItem = m_pSkin->pmSelArrowItem;
    arrowSkin.pmHoverArrowItem = m_pSkin->pmHoverArrowItem;
    arrowSkin.pmUnSelArrowItem = m_pSkin->pmUnSelArrowItem;
    m_pArrow->update();
}

void TabScene::OnArrowClicked()
{
    const QList<QGraphicsView *> viewList = views();
    if (viewList.isEmpty())
        return;
    // A vertical strip opens the menu beside itself, a horizontal one below the arrow.
    const QPointF below = m_layoutDirect == Vertical ? QPointF(int(m_rectScene.width()), 0) : kMenuBelowArrow;
    QGraphicsView *pView = viewList.first();
    m_pMenu->popup(pView->viewport()->mapToGlobal(pView->mapFromScene(m_pArrow->scenePos() + below)));
}

void TabScene::FillMenu()
{
    // Filled only when it opens: keeping it up to date at every layout made adding tabs quadratic.
    m_pMenu->clear();
    for (int i = 0; i < m_tabs.size(); ++i) {
        QAction *pAction = m_pMenu->addAction(m_tabs[i]->m_icon, detail::literalMnemonicText(m_tabs[i]->m_strText));
        // The index is the tab's place when the menu opened; OnMenuItemClicked checks its range
        // before using it.
        pAction->setData(i);
        connect(pAction, &QAction::triggered, this, &TabScene::OnMenuItemClicked);
    }
}

void TabScene::OnMenuItemClicked()
{
    m_pArrow->m_bMenuOpen = false;
    const auto *pAction = qobject_cast<QAction *>(sender());
    const int index = pAction ? pAction->data().toInt() : -1;
    if (!ValidIndex(index))
        return;
    if (index < m_iShownCount)
        ClickItem(index);
    else
        MoveOverflowedToFront(index);
}

} // namespace vorel
