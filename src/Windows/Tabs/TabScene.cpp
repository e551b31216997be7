/*
 * Keeps the ordered list of tabs and the selection, and lets a host add, remove, pin and select
 * tabs by index. The last layout placed the first m_iShownCount tabs; those beyond are reached
 * through the arrow's menu. A change to the list mostly runs on into LayoutItems, which ends in
 * ClickItem, and that marks the selected tab and emits SignalCurrentChanged. Slots may delete the
 * scene, so a method that goes on after an emit first checks a QPointer to itself.
 */
#include <vorel/Windows/ArrowItem.h>
#include <vorel/Windows/Menu.h>
#include <vorel/Windows/TabBarBackgroundItem.h>
#include <vorel/Windows/TabItem.h>
#include <vorel/Windows/TabScene.h>

#include "Windows/Tabs/TabSkin.h"

#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QPointer>

namespace vorel {
namespace {

// Each tab carries the host's value under this key. The drag code has its own constant with the
// same number, and the two must stay equal.
constexpr int kDataKey = 256;
constexpr qreal kBackgroundHeight = 39;

} // namespace

TabScene::TabScene(QObject *parent)
    : QGraphicsScene(parent)
    , m_pSkin(std::make_unique<detail::TabSkin>())
{
    InitScene();
}

TabScene::~TabScene()
{
    // The items go while the scene is still whole, so none of them reaches a half-destroyed strip.
    clear();
}

// RefreshGeometries and the layouts use the arrow unchecked, so it has to exist before the first
// of them runs.
void TabScene::InitScene()
{
    // Moving tabs and changing their size happen at every layout; an index would cost more than it saves.
    setItemIndexMethod(NoIndex);

    m_pBackground = new TabBarBackgroundItem(m_rectScene.width(), kBackgroundHeight);
    addItem(m_pBackground);
    connect(m_pBackground, &TabBarBackgroundItem::SignalDragEnter, this, &TabScene::OnDragEnterHideItem);
    connect(m_pBackground, &TabBarBackgroundItem::SignalDrop, this, &TabScene::OnDropAtHideItem);

    m_pArrow = new ArrowItem;
    addItem(m_pArrow);
    connect(m_pArrow, &ArrowItem::SignalArrowClicked, this, &TabScene::OnArrowClicked);
    m_pArrow->hide();

    m_pMenu = std::make_unique<Menu>();
    connect(m_pMenu.get(), &QMenu::aboutToHide, m_pArrow, &ArrowItem::OnMenuHide);
    connect(m_pMenu.get(), &QMenu::aboutToShow, this, &TabScene::FillMenu);

    // Connected afterwards, so that the strip stays unlaid until a view gives it its size.
    setSceneRect(0, 0, 1, 1);
    connect(this, &QGraphicsScene::sceneRectChanged, this, &TabScene::OnSceneRectChanged);
}

bool TabScene::ValidIndex(int index) const
{
    return index >= 0 && index < m_tabs.size();
}

int TabScene::AddTab(const QString &text)
{
    return InsertTab(-1, QIcon(), text, QVariant(), false);
}

int TabScene::AddTab(const QIcon &icon, const QString &text)
{
    return InsertTab(-1, icon, text, QVariant(), false);
}

int TabScene::InsertTab(int index, const QString &text)
{
    return InsertTab(index, QIcon(), text, QVariant(), false);
}

int TabScene::InsertTab(int index, const QIcon &icon, const QString &text)
{
    return InsertTab(index, icon, text, QVariant(), false);
}

// An index below 0 or from Count() upwards appends. The result is the tab's final place, which for
// a pinned tab can be lower than the one asked for; it is -1 for an unknown style or if a slot
// deletes the scene during pinning.
int TabScene::InsertTab(int index, const QIcon &icon, const QString &text, const QVariant &data, bool bFixed)
{
    if (m_tabStyle != IconAndText && m_tabStyle != IconOnly && m_tabStyle != TextOnly)
        return -1;
    auto *pItem = new TabItem(m_tabStyle == TextOnly ? QIcon() : icon, m_tabStyle == IconOnly ? QString() : text);
    addItem(pItem);
    connect(pItem, &TabItem::SignalItemSelected, this, &TabScene::OnItemSelected);
    connect(pItem, &TabItem::SignalCloseTabItem, this, &TabScene::OnTabItemClosed);
    connect(pItem, &TabItem::SignalDragDropItem, this, &TabScene::OnDragDropItem);
    pItem->setData(kDataKey, data);
    if (index < 0 || index >= Count())
        m_tabs.append(pItem);
    else
        m_tabs.insert(index, pItem);

    const QPointer<TabScene> pSelf(this);
    SetTabFixed(m_tabs.indexOf(pItem), bFixed);
    if (!pSelf)
        return -1;
    // Looked up again, as pinning may have moved the tab, and before the layout, whose signal may
    // delete the scene.
    const int iIndex = m_tabs.indexOf(pItem);
    LayoutItems();
    return iIndex;
}

// The selection stays on the same tab where it can: with tab 3 selected, removing tab 1 selects
// index 2, and removing tab 3 itself selects the tab before it, also index 2. The old index is
// saved first, since LayoutItems runs ClickItem, which can change m_iCurrentIndex.
void TabScene::RemoveTab(int index)
{
    if (!ValidIndex(index))
        return;
    const int iCurrent = m_iCurrentIndex;
    TabItem *pItem = m_tabs.takeAt(index);
    if (pItem->m_bFixed)
        --m_iPinnedCount;
    // A layout that found no room keeps the last one; it must not name tabs that are gone.
    m_visibleOrder.removeOne(index);
    // With tab 1 removed, the order 0, 1, 2, 3 has become 0, 2, 3 and here turns into 0, 1, 2.
    for (int &iEntry : m_visibleOrder) {
        if (iEntry > index)
            --iEntry;
    }
    m_iShownCount = qMin(m_iShownCount, Count());
    delete pItem;

    const QPointer<TabScene> pSelf(this);
    LayoutItems();
    if (!pSelf)
        return;
    ClickItem(qMax(0, iCurrent >= index ? iCurrent - 1 : iCurrent));
}

int TabScene::Count() const
{
    return m_tabs.size();
}

int TabScene::CurrentIndex() const
{
    return m_iCurrentIndex;
}

int TabScene::CurrentShowTabNum() const
{
    return m_iShownCount;
}

// ClickItem would cut an index beyond the placed tabs down to the last of them, so a hidden tab is
// moved forward instead.
void TabScene::SetCurrentIndex(int index)
{
    if (!ValidIndex(index) || index == m_iCurrentIndex)
        return;
    if (m_iShownCount <= 0 || m_iShownCount >= Count() || index < m_iShownCount)
        ClickItem(index);
    else
        MoveOverflowedToFront(index);
}

// The hidden tab goes to the first place behind the pinned ones: with 2 pinned, tab 8 moves to
// index 2. The current index is set before the layout, which ends by selecting it.
void TabScene::MoveOverflowedToFront(int index)
{
    const int iTarget = qBound(0, m_iPinnedCount, Count() - 1);
    m_iCurrentIndex = iTarget;
    if (iTarget != index) {
        MoveTab(index, iTarget);
        const QPointer<TabScene> pSelf(this);
        emit SignalTabMoved(index, iTarget);
        if (!pSelf)
            return;
    }
    LayoutItems();
}

void TabScene::MoveTab(int iFrom, int iTo)
{
    m_tabs.move(iFrom, iTo);
}

void TabScene::SetTabData(int index, const QVariant &data)
{
    if (ValidIndex(index))
        m_tabs[index]->setData(kDataKey, data);
}

QVariant TabScene::TabData(int index)
{
    return ValidIndex(index) ? m_tabs[index]->data(kDataKey) : QVariant();
}

QString TabScene::TabText(int index)
{
    return ValidIndex(index) ? m_tabs[index]->m_strText : QString();
}

QIcon TabScene::TabIcon(int index)
{
    return ValidIndex(index) ? m_tabs[index]->m_icon : QIcon();
}

void TabScene::SetTabToolTip(int index, const QString &toolTip)
{
    if (ValidIndex(index))
        m_tabs[index]->m_strToolTip = toolTip;
}

QString TabScene::TabToolTip(int index)
{
    return ValidIndex(index) ? m_tabs[index]->m_strToolTip : QString();
}

// Pinning moves the tab to the end of the pinned group: with 2 pinned, pinning tab 4 raises the
// count to 3 and moves the tab to index 2. Unpinning only clears the flag and lowers the count;
// the tab stays where it is and no layout follows.
void TabScene::SetTabFixed(int index, bool bFixed)
{
    if (!ValidIndex(index) || m_tabs[index]->m_bFixed == bFixed)
        return;
    m_tabs[index]->m_bFixed = bFixed;
    // Counted by the flags, the pinned count stays within 0 and Count() however tabs come and go.
    if (!bFixed) {
        --m_iPinnedCount;
        return;
    }
    ++m_iPinnedCount;
    const int iTarget = qBound(0, m_iPinnedCount - 1, Count() - 1);
    if (index <= iTarget)
        return;
    MoveTab(index, iTarget);
    const QPointer<TabScene> pSelf(this);
    emit SignalTabMoved(index, iTarget);
    if (pSelf)
        LayoutItems();
}

void TabScene::SetCloseBtnVisiable(int index, bool bVisible)
{
    if (ValidIndex(index))
        m_tabs[index]->m_bCloseVisible = bVisible;
}

void TabScene::SetLayoutDirect(LayoutDirect direct)
{
    m_layoutDirect = direct;
    RefreshGeometries();
}

TabScene::LayoutDirect TabScene::GetLayoutDirect() const
{
    return m_layoutDirect;
}

void TabScene::SetTabStyle(TabStyle style)
{
    m_tabStyle = style;
}

TabScene::TabStyle TabScene::GetTabStyle() const
{
    return m_tabStyle;
}

void TabScene::SetDragEnable(bool bEnable)
{
    m_bDragEnabled = bEnable;
}

void TabScene::SetDragOutImage(const QPixmap &pixmap)
{
    m_pmDragOut = pixmap;
}

QVariant TabScene::GetDragOutTabData()
{
    return m_dragOutData;
}

// The tab built from the data of a drag that entered this strip. The scene owns it; the next
// entering tab replaces it, and after a drop this is null.
const TabItem *TabScene::GetDragOutTab() const
{
    return m_pIncomingTab.get();
}

void TabScene::SetArrowPixmap(const QPixmap &pixmap)
{
    m_pSkin->pmArrow = pixmap;
}

void TabScene::SetArrowItemSelPixmap(const QPixmap &pixmap)
{
    m_pSkin->pmSelArrowItem = pixmap;
}

void TabScene::SetArrowItemHoverPixmap(const QPixmap &pixmap)
{
    m_pSkin->pmHoverArrowItem = pixmap;
}

void TabScene::SetArrowItemUnselPixmap(const QPixmap &pixmap)
{
    m_pSkin->pmUnSelArrowItem = pixmap;
}

void TabScene::SetSelPixmap(const QPixmap &pixmap)
{
    m_pSkin->pmSel = pixmap;
}

void TabScene::SetUnSelPixmap(const QPixmap &pixmap)
{
    m_pSkin->pmUnSel = pixmap;
}

void TabScene::SetClosePixmap(const QPixmap &pixmap)
{
    m_pSkin->pmClose = pixmap;
}

void TabScene::SetCloseHoverPixmap(const QPixmap &pixmap)
{
    m_pSkin->pmCloseHover = pixmap;
}

void TabScene::SetTabLinePixmap(const QPixmap &pixmap)
{
    m_pSkin->pmTabLine = pixmap;
}

void TabScene::SetTabTextColor(const QColor &color)
{
    m_pSkin->colorTabText = color;
}

void TabScene::RefreshGeometries()
{
    for (TabItem *pItem : qAsConst(m_tabs))
        pItem->refreshGeometry();
    m_pArrow->refreshGeometry();
}

// The first view decides; a scene with no view counts as left to right.
bool TabScene::IsRightToLeft() const
{
    const QList<QGraphicsView *> viewList = views();
    return !viewList.isEmpty() && viewList.first()->layoutDirection() == Qt::RightToLeft;
}

// Selects among the placed tabs: with 6 placed, index 8 becomes 5. SignalCurrentChanged goes out
// even if the index is the same as before; an invalid index changes nothing.
void TabScene::ClickItem(int index)
{
    if (!ValidIndex(index))
        return;
    if (m_iShownCount > 0 && index >= m_iShownCount)
        index = m_iShownCount - 1;
    m_iCurrentIndex = index;
    const int iPlaced = qMin(m_iShownCount, Count());
    for (int i = 0; i < iPlaced; ++i)
        m_tabs[i]->setSelectedTab(i == index);
    emit SignalCurrentChanged(m_iCurrentIndex);
}

void TabScene::OnItemSelected()
{
    const int index = m_tabs.indexOf(qobject_cast<TabItem *>(sender()));
    if (index < 0)
        return;
    if (index == m_iCurrentIndex)
        emit SignalTabDuplicateSelected(index);
    else
        ClickItem(index);
}

// Only announces the wish to close; the tab stays until RemoveTab is called.
void TabScene::OnTabItemClosed()
{
    const int index = m_tabs.indexOf(qobject_cast<TabItem *>(sender()));
    if (index >= 0)
        emit SignalTabAboutToClose(index);
}

// A delta of 0 or less goes to the next tab and stops at the last placed one. Before the first tab
// the target is -1, which ClickItem ignores, so the selection does not wrap.
void TabScene::wheelEvent(QGraphicsSceneWheelEvent *pEvent)
{
    const int iTarget = pEvent->delta() <= 0 ? m_iCurrentIndex + 1 : m_iCurrentIndex - 1;
    const QPointer<TabScene> pSelf(this);
    ClickItem(qMin(iTarget, m_iShownCount - 1));
    if (pSelf)
        QGraphicsScene::wheelEvent(pEvent);
}

} // namespace vorel
