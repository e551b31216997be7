/*
 * The parts of a tab strip other than its tabs: an arrow whose click asks for a menu, and an
 * undrawn background that takes tabs dropped on it. Both read the strip's direction from the
 * TabScene they are in and report through signals, leaving the menu and the moving of tabs to the
 * receivers. The arrow has to be told through OnMenuHide() when its menu closes, as its next click
 * depends on that.
 */
#include <vorel/Windows/ArrowItem.h>
#include <vorel/Windows/TabBarBackgroundItem.h>
#include <vorel/Windows/TabScene.h>

#include "Windows/Tabs/TabDrag.h"
#include "Windows/Tabs/TabSkin.h"

#include <QGraphicsSceneEvent>
#include <QPainter>
#include <QPointer>

namespace vorel {
namespace {

// Drops this close to the start of the strip are refused.
constexpr qreal kRefusedStart = 20;

// An item in no scene, or in one that is not a TabScene, counts as horizontal.
bool inVerticalStrip(const QGraphicsItem *pItem)
{
    const auto *pScene = qobject_cast<TabScene *>(pItem->scene());
    return pScene && pScene->GetLayoutDirect() == TabScene::Vertical;
}

} // namespace

ArrowItem::ArrowItem(QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_pSkin(std::make_unique<detail::TabSkin>())
{
    setAcceptHoverEvents(true);
}

ArrowItem::~ArrowItem() = default;

void ArrowItem::refreshGeometry()
{
    const bool bVertical = inVerticalStrip(this);
    if (bVertical == m_bVertical)
        return;
    // The scene has to hear of the change while boundingRect() still gives the old rectangle. That
    // is why the direction is kept in a member and not looked up in boundingRect().
    prepareGeometryChange();
    m_bVertical = bVertical;
}

QVariant ArrowItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // At this notice scene() already returns the new scene, so the direction can be read.
    if (change == ItemSceneHasChanged)
        refreshGeometry();
    return QGraphicsObject::itemChange(change, value);
}

QRectF ArrowItem::boundingRect() const
{
    return m_bVertical ? QRectF(0, 0, 41, 17) : QRectF(0, 0, 17, 41);
}

void ArrowItem::paint(QPainter *pPainter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // Selected wins over hovered, and hovered over the normal picture.
    const QPixmap &pixmap = m_bSelected  ? m_pSkin->pmSelArrowItem
                            : m_bHovered ? m_pSkin->pmHoverArrowItem
                                         : m_pSkin->pmUnSelArrowItem;
    detail::fillWithPixmap(pPainter, boundingRect(), pixmap);
}

void ArrowItem::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    m_bHovered = true;
    update();
}

void ArrowItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    m_bHovered = false;
    update();
}

// Not calling the base class leaves the press accepted, which makes the arrow the mouse grabber
// and brings it the release.
void ArrowItem::mousePressEvent(QGraphicsSceneMouseEvent *)
{
    m_bPressed = true;
    update();
}

// The first click emits the signal and sets m_bMenuOpen. Once the menu has hidden, OnMenuHide()
// sets m_bMenuJustClosed; the next release then only clears both flags, and the click after that
// emits again.
void ArrowItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    if (!m_bMenuOpen && m_bPressed) {
        // A slot may delete the arrow while the signal runs, so the members may be touched only if
        // the pointer is still set.
        const QPointer<ArrowItem> pSelf(this);
        emit SignalArrowClicked();
        if (!pSelf)
            return;
        m_bMenuOpen = true;
    } else if (m_bMenuOpen && m_bMenuJustClosed) {
        // This click closed the menu; it must not open it again.
        m_bMenuOpen = false;
        m_bMenuJustClosed = false;
    }
    m_bPressed = false;
    m_bSelected = false;
    update();
}

void ArrowItem::OnMenuHide()
{
    m_bMenuJustClosed = true;
    m_bSelected = false;
    update();
}

TabBarBackgroundItem::TabBarBackgroundItem(qreal dWidth, qreal dHeight, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_dWidth(dWidth)
    , m_dHeight(dHeight)
{
    setAcceptDrops(true);
}

TabBarBackgroundItem::~TabBarBackgroundItem() = default;

QRectF TabBarBackgroundItem::boundingRect() const
{
    return {0, 0, m_dWidth, m_dHeight};
}

// Draws nothing: the item is there for its area, which receives the drags that no tab takes.
void TabBarBackgroundItem::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) {}

void TabBarBackgroundItem::setWidth(qreal dWidth)
{
    if (dWidth == m_dWidth)
        return;
    prepareGeometryChange();
    m_dWidth = dWidth;
}

// In a TabScene, a position of 19 along the strip is refused and 20 is accepted; in another scene
// only the drag's data counts. SignalDragEnter goes out on every accepted move, not once per drag,
// so its receivers must cope with repeats.
void TabBarBackgroundItem::dragMoveEvent(QGraphicsSceneDragDropEvent *pEvent)
{
    const bool bInTabScene = qobject_cast<TabScene *>(scene()) != nullptr;
    const qreal dFromStart = inVerticalStrip(this) ? pEvent->pos().y() : pEvent->pos().x();
    if ((bInTabScene && dFromStart < kRefusedStart) || !detail::carriesTab(pEvent->mimeData())) {
        pEvent->ignore();
        return;
    }
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
    emit SignalDragEnter();
}

void TabBarBackgroundItem::dropEvent(QGraphicsSceneDragDropEvent *pEvent)
{
    if (!detail::carriesTab(pEvent->mimeData())) {
        pEvent->ignore();
        return;
    }
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
    // The signal carries only the index stored when the drag data was made, not the place of the
    // drop.
    emit SignalDrop(detail::readDraggedTab(pEvent->mimeData()).iIndex);
}

} // namespace vorel
