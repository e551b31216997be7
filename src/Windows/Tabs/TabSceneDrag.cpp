/*
 * Reorders a tab with the mouse, tears it off into a QDrag, and takes in a tab dropped from a
 * drag. A left press arms the move; while the tab is dragged only positions and m_visibleOrder
 * change, and the release writes the new order into the tab list. Leaving the scene's rectangle
 * tears the tab off instead. An incoming tab waits in m_pIncomingTab from drag enter to drop.
 */
#include <vorel/Windows/ArrowItem.h>
#include <vorel/Windows/TabBarBackgroundItem.h>
#include <vorel/Windows/TabItem.h>
#include <vorel/Windows/TabScene.h>

#include "Windows/Tabs/StripAxis.h"
#include "Windows/Tabs/TabDrag.h"

#include <QDrag>
#include <QGraphicsSceneEvent>
#include <QMimeData>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace vorel {
namespace {

constexpr int kDataKey = 256;
// Keeps the dragged tab above its neighbours; the next layout that places it sets it back to 0.
constexpr qreal kDraggedZ = 65535;

} // namespace

bool TabScene::event(QEvent *pEvent)
{
    switch (pEvent->type()) {
    case QEvent::GraphicsSceneMouseMove:
        // Checked before the base class passes the move on, because a tab being torn off must not
        // be reordered by mouseMoveEvent as well.
        if (TearOffCurItem(static_cast<QGraphicsSceneMouseEvent *>(pEvent)))
            return true;
        break;
    case QEvent::GraphicsSceneDragLeave:
        ShowLastDropBar(false);
        break;
    case QEvent::FontChange:
        RefreshGeometries();
        break;
    default:
        break;
    }
    return QGraphicsScene::event(pEvent);
}

void TabScene::mousePressEvent(QGraphicsSceneMouseEvent *pEvent)
{
    if (m_bDragEnabled) {
        const QGraphicsItem *pTop = itemAt(pEvent->scenePos(), QTransform());
        if (pTop != m_pBackground && pTop != m_pArrow) {
            m_bDropDone = false;
            m_bDragOutStarted = false;
            if (pEvent->buttons() & Qt::LeftButton)
                m_bPressArmed = true;
        }
    }
    QGraphicsScene::mousePressEvent(pEvent);
}

void TabScene::mouseMoveEvent(QGraphicsSceneMouseEvent *pEvent)
{
    if (m_bDragEnabled && (pEvent->buttons() & Qt::LeftButton)) {
        if (!m_bPressArmed || m_bDragOutStarted || m_bDropDone || !ValidIndex(m_iCurrentIndex)
            || m_tabs[m_iCurrentIndex]->m_bFixed)
            return;
        DragCurItem(pEvent);
        return;
    }
    QGraphicsScene::mouseMoveEvent(pEvent);
}

// Once the two leading edges are closer than half the neighbour's length, the tabs swap: a
// neighbour 100 long gives way below 50, and moves by the dragged tab's length. Only
// m_visibleOrder changes, so m_iCurrentIndex still names the dragged tab in m_tabs.
void TabScene::DragCurItem(QGraphicsSceneMouseEvent *pEvent)
{
    const detail::StripAxis axis{m_layoutDirect == Vertical};
    const int iDistance = int(axis.along(pEvent->scenePos()) - axis.along(pEvent->lastScenePos()));
    MoveCurItem(iDistance);

    const int iNeighbour = GetNextMoveItemIndex(iDistance >= 0);
    if (iNeighbour < 0)
        return;
    TabItem *pCurrent = m_tabs[m_iCurrentIndex];
    TabItem *pNeighbour = m_tabs[iNeighbour];
    const qreal dNeighbourLength = axis.length(pNeighbour->boundingRect().size());
    if (std::abs(axis.along(pCurrent->pos()) - axis.along(pNeighbour->pos())) < dNeighbourLength / 2) {
        // The neighbour makes way towards the side the dragged tab came from.
        const int iJump = int(axis.length(pCurrent->boundingRect().size()));
        pNeighbour->setPos(pNeighbour->pos() + axis.point(iDistance < 0 ? iJump : -iJump, 0));
        m_visibleOrder.move(m_visibleOrder.indexOf(m_iCurrentIndex), m_visibleOrder.indexOf(iNeighbour));
    }
    QGraphicsScene::mouseMoveEvent(pEvent);
}

// Finds the tab in the slot next to the dragged one, or -1 at either end. Slots of pinned tabs are
// refused: with 2 pinned, a tab in slot 2 has no neighbour towards the front.
int TabScene::GetNextMoveItemIndex(bool bForward)
{
    const int iSlot = m_visibleOrder.indexOf(m_iCurrentIndex);
    if (iSlot < 0)
        return -1;
    // In a right-to-left row the later slots lie to the left.
    const bool bLater = (m_layoutDirect == Horizontal && IsRightToLeft()) ? !bForward : bForward;
    const int iNext = iSlot + (bLater ? 1 : -1);
    if (iNext < 0 || iNext < m_iPinnedCount || iNext >= m_iShownCount || iNext >= m_visibleOrder.size())
        return -1;
    const int index = m_visibleOrder[iNext];
    return ValidIndex(index) ? index : -1;
}

void TabScene::MoveCurItem(int iDistance)
{
    if (!ValidIndex(m_iCurrentIndex))
        return;
    // Set even if the tab does not move, so that the release runs a layout, which puts the tab
    // into its slot.
    m_bReordered = true;
    TabItem *pItem = m_tabs[m_iCurrentIndex];
    pItem->setZValue(kDraggedZ);
    const detail::StripAxis axis{m_layoutDirect == Vertical};
    const QPointF proposed = pItem->pos() + axis.point(iDistance, 0);
    const QRectF area =
        detail::dragArea(axis, m_rectScene, axis.length(pItem->boundingRect().size()), m_pArrow->isVisible());
    // A step that would leave the area is dropped whole, not shortened.
    if (area.contains(proposed))
        pItem->setPos(proposed);
}

void TabScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *pEvent)
{
    if (m_bReordered) {
        const QPointer<TabScene> pSelf(this);
        CommitReorder();
        if (!pSelf)
            return;
    }
    m_bPressArmed = false;
    QGraphicsScene::mouseReleaseEvent(pEvent);
}

// Turns the dragged order into single moves, each announced so that a listener can repeat them in
// step. If tab 0 was dragged and m_visibleOrder is 1, 2, 0, the moves are 1 to 0 and 2 to 1; tab 0
// then stands at 2 already, and 2 becomes the current index.
void TabScene::CommitReorder()
{
    // Pointers are collected first, because the indices in m_visibleOrder go stale with the first
    // move.
    QList<TabItem *> shownOrder;
    for (int index : qAsConst(m_visibleOrder)) {
        if (ValidIndex(index))
            shownOrder.append(m_tabs[index]);
    }
    const int iCurrentSlot = m_visibleOrder.indexOf(m_iCurrentIndex);

    const QPointer<TabScene> pSelf(this);
    for (int iSlot = 0; iSlot < shownOrder.size(); ++iSlot) {
        const int iFrom = m_tabs.indexOf(shownOrder[iSlot]);
        if (iFrom <= iSlot)
            continue;
        MoveTab(iFrom, iSlot);
        emit SignalTabMoved(iFrom, iSlot);
        if (!pSelf)
            return;
    }
    m_iCurrentIndex = iCurrentSlot;
    m_bReordered = false;
    LayoutItems();
}

// Returns true to swallow the move that takes the current tab outside the scene's rectangle.
// Pinned tabs stay, and m_bDragOutStarted keeps further moves of the same press from queuing a
// second drag.
bool TabScene::TearOffCurItem(QGraphicsSceneMouseEvent *pEvent)
{
    if (!m_bPressArmed || m_bDragOutStarted || !ValidIndex(m_iCurrentIndex) || m_tabs[m_iCurrentIndex]->m_bFixed
        || m_rectScene.contains(pEvent->scenePos()))
        return false;

    ShowLastDropBar(false);
    m_bDragOutStarted = true;
    // The tab leaves once the view has finished with this move: a host that deletes the emptied strip or its
    // view on the way must not pull them from under the view's own mouse handling.
    const QPointer<TabItem> pTab(m_tabs[m_iCurrentIndex]);
    const QPointer<QWidget> pSource(pEvent->widget());
    // With the scene as context, the call is dropped if the scene dies first; the QPointers turn
    // null if the tab or the widget does.
    QMetaObject::invokeMethod(
        this, [this, pTab, pSource] { DragOut(pTab.data(), pSource.data()); }, Qt::QueuedConnection);
    return true;
}

void TabScene::DragOut(TabItem *pTab, QWidget *pSource)
{
    const int index = m_tabs.indexOf(pTab);
    if (index < 0 || pTab->m_bFixed)
        return;
    // The value and the payload are taken before RemoveTab deletes the tab.
    m_dragOutData = pTab->data(kDataKey);
    std::unique_ptr<QMimeData> pMimeData(
        detail::makeTabMimeData({pTab->m_strText, m_dragOutData, index, pTab->m_strToolTip, pTab->m_icon}));

    // The host may delete the emptied strip from any of these signals or during the drag.
    const QPointer<TabScene> pSelf(this);
    const QPointer<QWidget> pSourceWatch(pSource);
    RemoveTab(index);
    if (!pSelf)
        return;
    emit SignalDragLeaveTabBar();
    if (!pSelf)
        return;

    Qt::DropAction result = Qt::IgnoreAction;
    bool bTaken = false;
    if (pSourceWatch) {
        // The widget is the drag's parent, so deleting it during exec deletes the drag too; hence
        // the pointer is watched.
        const QPointer<QDrag> pDrag = new QDrag(pSourceWatch);
        pDrag->setMimeData(pMimeData.release());
        if (!m_pmDragOut.isNull())
            pDrag->setPixmap(m_pmDragOut);
        result = pDrag->exec(Qt::MoveAction);
        bTaken = pDrag && pDrag->target();
        if (!pSelf)
            return;
    }
    // A move without a target counts like an ignored drag, and so does a source widget that was
    // gone before the drag could start. In each case SignalDragOutTabBar tells the host.
    if (result == Qt::IgnoreAction || (result == Qt::MoveAction && !bTaken)) {
        m_bPressArmed = false;
        emit SignalDragOutTabBar();
    }
}

TabItem *TabScene::LastPlacedTab() const
{
    const int iPlaced = qMin(m_iShownCount, Count());
    return iPlaced > 0 ? m_tabs[iPlaced - 1] : nullptr;
}

void TabScene::ShowLastDropBar(bool bShow)
{
    if (TabItem *pTab = LastPlacedTab())
        pTab->setDropBar(bShow, pTab->m_iDrawingMode != 0);
}

void TabScene::dragEnterEvent(QGraphicsSceneDragDropEvent *pEvent)
{
    if (!detail::carriesTab(pEvent->mimeData())) {
        pEvent->ignore();
        return;
    }
    for (int i = 0; i < qMin(m_iShownCount, Count()); ++i)
        m_tabs[i]->update();
    m_pBackground->update();

    const detail::DraggedTab dragged = detail::readDraggedTab(pEvent->mimeData());
    // Not added to the scene; it holds the tab's values until the drop.
    m_pIncomingTab = std::make_unique<TabItem>(dragged.icon, dragged.strText);
    m_pIncomingTab->m_strToolTip = dragged.strToolTip;
    m_pIncomingTab->setData(kDataKey, dragged.data);
    pEvent->accept();
}

// A tab counts as present only if both its data and its text match; equal text alone does not stop
// a drop.
bool TabScene::IsExistDragTab()
{
    if (!m_pIncomingTab)
        return false;
    const QVariant data = m_pIncomingTab->data(kDataKey);
    return std::any_of(m_tabs.cbegin(), m_tabs.cend(), [&](const TabItem *pTab) {
        return pTab->data(kDataKey) == data && pTab->m_strText == m_pIncomingTab->m_strText;
    });
}

void TabScene::OnDragDropItem(int, bool bPutFront)
{
    if (IsExistDragTab())
        return;
    const int iTarget = m_tabs.indexOf(qobject_cast<TabItem *>(sender()));
    if (iTarget >= 0)
        DropAt(iTarget + (bPutFront ? 0 : 1));
}

void TabScene::OnDragEnterHideItem()
{
    ShowLastDropBar(true);
}

// With 5 of 8 tabs placed, the new one goes to index 4, the last visible place; with 5 of 5 placed
// it goes to index 5, the end.
void TabScene::OnDropAtHideItem()
{
    if (IsExistDragTab())
        return;
    ShowLastDropBar(false);
    const bool bOverflow = m_iShownCount >= 0 && m_iShownCount < Count();
    DropAt(bOverflow ? m_iShownCount - 1 : m_iShownCount);
}

// Keeps the new tab behind the pinned ones: with 2 pinned, position 0 becomes 2. The index is made
// current first, because the layout inside InsertTab selects whatever m_iCurrentIndex names.
void TabScene::DropAt(int iPosition)
{
    m_iCurrentIndex = qMax(0, qMax(iPosition, m_iPinnedCount));
    DragDropItem();
}

void TabScene::DragDropItem()
{
    m_bDropDone = true;
    m_bPressArmed = false;
    if (!m_pIncomingTab)
        return;
    // Taken out of the member, so that one drag can add its tab only once.
    const std::unique_ptr<TabItem> pIncoming = std::move(m_pIncomingTab);

    const QPointer<TabScene> pSelf(this);
    const int index =
        InsertTab(m_iCurrentIndex, pIncoming->m_icon, pIncoming->m_strText, pIncoming->data(kDataKey), false);
    // A slot of the insert may have removed tabs again.
    if (!pSelf || !ValidIndex(index))
        return;
    m_tabs[index]->m_strToolTip = pIncoming->m_strToolTip;
    emit SignalTabDragAdded(index);
    if (pSelf)
        LayoutItems();
}

} // namespace vorel
