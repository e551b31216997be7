/*
 * Draws one tab of a strip and turns presses and drops on it into signals; selecting, closing and
 * moving tabs in the strip is left to the receivers. Font and direction come from the TabScene the
 * tab is in. refreshGeometry() stores the measured size in m_size, on which painting, hit tests
 * and the drop side rely, so it has to run again after a change of text, icon, font or direction.
 * During a drag m_bBarInFront holds the side of the drop bar, and the drop reports that same side.
 */
#include <vorel/Windows/TabItem.h>
#include <vorel/Windows/TabScene.h>

#include "Windows/Tabs/TabDrag.h"
#include "Windows/Tabs/TabSkin.h"

#include <QGraphicsSceneEvent>
#include <QPainter>

namespace vorel {
namespace {

constexpr QSizeF kVerticalTab(43, 56);
constexpr qreal kHorizontalHeight = 51;
constexpr int kTextPadding = 50;
constexpr int kIconRoom = 32;
constexpr int kEmptyWidth = 40;
constexpr int kIconSize = 32;
constexpr qreal kCloseSize = 12;
const QColor kDropBarColour(0, 0, 255, 255);
const QColor kSelectedTextColour(255, 255, 255, 255);

void fillDropBar(QPainter *pPainter, const QRectF &bar)
{
    pPainter->fillRect(bar, kDropBarColour);
}

} // namespace

TabItem::TabItem(const QIcon &icon, const QString &text, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_strText(text)
    , m_icon(icon)
    , m_pSkin(std::make_unique<detail::TabSkin>())
{
    setAcceptDrops(true);
    setAcceptHoverEvents(true);
}

TabItem::~TabItem() = default;

TabScene *TabItem::tabScene() const
{
    return qobject_cast<TabScene *>(scene());
}

bool TabItem::isVertical() const
{
    const TabScene *pScene = tabScene();
    return pScene && pScene->GetLayoutDirect() == TabScene::Vertical;
}

// For a horizontal tab, a text 80 pixels wide gives 80 + 50 = 130, and an icon makes it 162. An
// icon alone gives 72, and a tab with neither 40. Vertical tabs share one size whatever they hold.
QSizeF TabItem::measure()
{
    const TabScene *pScene = tabScene();
    // Without a TabScene there is no font or direction to measure by, so the tab stays empty.
    if (!pScene)
        return {0, 0};
    if (pScene->GetLayoutDirect() == TabScene::Vertical)
        return kVerticalTab;
    if (m_strText.isEmpty())
        return {qreal(m_icon.isNull() ? kEmptyWidth : kEmptyWidth + kIconRoom), kHorizontalHeight};

    // Measuring text is the dearest part of a layout, and every layout asks again.
    const QFont font = pScene->font();
    // A negative width means not yet measured. The font is compared but the text is not, so code
    // that changes the text has to make m_iTextWidth negative again.
    if (m_iTextWidth < 0 || font != m_fontMeasured) {
        m_iTextWidth = QFontMetrics(font).horizontalAdvance(m_strText);
        m_fontMeasured = font;
    }
    return {qreal(m_iTextWidth + kTextPadding + (m_icon.isNull() ? 0 : kIconRoom)), kHorizontalHeight};
}

void TabItem::refreshGeometry()
{
    const QSizeF size = measure();
    if (size == m_size)
        return;
    // Must come before m_size changes, while boundingRect() still returns the old area; otherwise
    // the scene would keep looking for the tab there.
    prepareGeometryChange();
    m_size = size;
}

QVariant TabItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Entering a TabScene gives the tab its size; leaving it sets the size back to empty.
    if (change == ItemSceneHasChanged)
        refreshGeometry();
    return QGraphicsObject::itemChange(change, value);
}

QRectF TabItem::boundingRect() const
{
    return {QPointF(0, 0), m_size};
}

// On a tab 162 wide the button covers x 145 to 157, which leaves 5 pixels to the right edge. A
// horizontal tab in drawing mode 1 has it 5 pixels from the left instead. Painting, presses and
// hovering share this rectangle, so the picture and the active area stay together.
QRectF TabItem::closeRect() const
{
    const bool bAtLeft = !isVertical() && m_iDrawingMode == 1;
    return {bAtLeft ? 5 : m_size.width() - 17, 2, kCloseSize, kCloseSize};
}

// Changes only the look and emits nothing; mousePressEvent() sends the signal itself.
void TabItem::setSelectedTab(bool bSelected)
{
    if (m_bSelected == bSelected)
        return;
    m_bSelected = bSelected;
    update();
}

void TabItem::setDropBar(bool bShown, bool bInFront)
{
    m_bDropBarShown = bShown;
    m_bBarInFront = bInFront;
    update();
}

void TabItem::paint(QPainter *pPainter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF bounds = boundingRect();
    const qreal w = bounds.width();
    const qreal h = bounds.height();
    const QRectF close = closeRect();
    const QPixmap &background = m_bSelected ? m_pSkin->pmSel : m_pSkin->pmUnSel;

    if (isVertical()) {
        detail::fillWithPixmap(pPainter, bounds, background);
        if (!m_icon.isNull())
            pPainter->drawPixmap(QPointF(5, 12), m_icon.pixmap(kIconSize, kIconSize, QIcon::Normal, QIcon::Off));
        if (m_bDropBarShown)
            fillDropBar(pPainter, m_bBarInFront ? QRectF(2, -1.5, w, 3) : QRectF(2, h - 1.5, w, 3));
    } else {
        // Leaves 3 pixels free on the left and 5 on the right, so neighbouring backgrounds do not
        // touch: a tab 162 wide is filled from 3 to 157.
        detail::fillWithPixmap(pPainter, QRectF(3, 0, w - 8, h), background);
        paintHorizontal(pPainter, bounds);
    }

    if (!m_bCloseVisible)
        return;
    const auto drawClose = [&](const QPixmap &pixmap) {
        pPainter->drawPixmap(close.topLeft(), pixmap.scaled(int(kCloseSize), int(kCloseSize), Qt::IgnoreAspectRatio,
                                                            Qt::SmoothTransformation));
    };
    // The hover picture is drawn over the normal one. On an unselected tab the button shows only
    // while the mouse is on it.
    if (m_bSelected && !m_pSkin->pmClose.isNull())
        drawClose(m_pSkin->pmClose);
    if (m_bCloseHovered && !m_pSkin->pmCloseHover.isNull())
        drawClose(m_pSkin->pmCloseHover);
}

void TabItem::paintHorizontal(QPainter *pPainter, const QRectF &bounds)
{
    const qreal w = bounds.width();
    const qreal h = bounds.height();
    // Mode 1 mirrors the icon to the right: on a tab 162 wide it starts at 162 - 18 - 32 = 112. In
    // a mode other than 0 and 1, only the drop bar is drawn here.
    if (m_iDrawingMode == 0 || m_iDrawingMode == 1) {
        const bool bRightToLeft = m_iDrawingMode == 1;
        if (!m_icon.isNull()) {
            const QPointF iconAt = bRightToLeft ? QPointF(int(w) - 18 - kIconSize, 5) : QPointF(18, 5);
            pPainter->drawPixmap(iconAt, m_icon.pixmap(kIconSize, kIconSize, QIcon::Normal, QIcon::Off));
        }
        if (!m_strText.isEmpty()) {
            if (const TabScene *pScene = tabScene())
                pPainter->setFont(pScene->font());
            const QColor colour = m_bSelected ? kSelectedTextColour : m_pSkin->colorTabText;
            pPainter->setPen(QPen(colour, 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            const bool bAfterIcon = !bRightToLeft && !m_icon.isNull();
            // The point is the left end of the baseline, so 25 is where the letters stand, not
            // their top. In mode 0 an icon covers x 18 to 50, and the text follows at 60.
            pPainter->drawText(QPointF(bAfterIcon ? 60 : 18, 25), m_strText);
        }
        if (!m_pSkin->pmTabLine.isNull())
            detail::fillWithPixmap(pPainter, QRect(bRightToLeft ? -2 : int(w) - 2, 6, 2, 30), m_pSkin->pmTabLine);
    }
    if (m_bDropBarShown)
        fillDropBar(pPainter, m_bBarInFront ? QRectF(-1.5, -6, 3, h) : QRectF(w - 1.5, -6, 3, h));
}

void TabItem::mousePressEvent(QGraphicsSceneMouseEvent *pEvent)
{
    // Not handing the press on makes this tab the mouse grabber. A slot may remove the tab: touch nothing after.
    if (m_bCloseVisible && closeRect().contains(pEvent->pos())) {
        emit SignalCloseTabItem();
        return;
    }
    // Set before the signal, so that slots already find this tab selected. The close button was
    // tested first, so a press on it does not select the tab.
    setSelectedTab(true);
    emit SignalItemSelected();
}

void TabItem::hoverMoveEvent(QGraphicsSceneHoverEvent *pEvent)
{
    const bool bHovered = closeRect().contains(pEvent->pos());
    // Moves arrive for every small step of the mouse; repainting only when it crosses the button's
    // edge keeps them cheap.
    if (bHovered != m_bCloseHovered) {
        m_bCloseHovered = bHovered;
        update();
    }
}

// No more moves arrive once the mouse has left the tab, so the button's highlight has to be
// cleared here.
void TabItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    if (m_bCloseHovered) {
        m_bCloseHovered = false;
        update();
    }
}

void TabItem::dragEnterEvent(QGraphicsSceneDragDropEvent *pEvent)
{
    if (!detail::carriesTab(pEvent->mimeData())) {
        pEvent->ignore();
        return;
    }
    // The side is still the one from the last drag; the first dragMoveEvent() corrects it.
    setDropBar(true, m_bBarInFront);
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
}

void TabItem::dragLeaveEvent(QGraphicsSceneDragDropEvent *pEvent)
{
    if (!detail::carriesTab(pEvent->mimeData())) {
        pEvent->ignore();
        return;
    }
    setDropBar(false, m_bBarInFront);
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
}

void TabItem::dragMoveEvent(QGraphicsSceneDragDropEvent *pEvent)
{
    if (!detail::carriesTab(pEvent->mimeData())) {
        pEvent->ignore();
        return;
    }
    // On a tab 162 wide the middle is 81. In mode 0, x 80 puts the bar in front and 81 behind; in
    // mode 1, 81 is still in front. A fixed tab takes drops on one side only: behind it in mode 0,
    // in front in mode 1. Other modes keep the side as it was.
    const qreal dHalf = m_size.width() / 2;
    const qreal x = pEvent->pos().x();
    bool bInFront = m_bBarInFront;
    if (m_iDrawingMode == 0)
        bInFront = !m_bFixed && x < dHalf;
    else if (m_iDrawingMode == 1)
        bInFront = m_bFixed || x <= dHalf;
    if (bInFront != m_bBarInFront) {
        m_bBarInFront = bInFront;
        update();
    }
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
}

void TabItem::dropEvent(QGraphicsSceneDragDropEvent *pEvent)
{
    // A drop ends the drag without a dragLeaveEvent(), so the bar is taken away here, even if the
    // data is then refused.
    m_bDropBarShown = false;
    update();
    if (!detail::carriesTab(pEvent->mimeData())) {
        pEvent->ignore();
        return;
    }
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
    // Sent last, so nothing here touches the tab after a slot has moved or removed it. The index
    // is the one stored in the drag data, and the flag tells on which side of this tab to insert.
    emit SignalDragDropItem(detail::readDraggedTab(pEvent->mimeData()).iIndex, m_bBarInFront);
}

} // namespace vorel
