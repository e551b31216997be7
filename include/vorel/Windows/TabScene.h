#pragma once

#include <vorel/Export.h>

#include <QGraphicsScene>
#include <QIcon>
#include <QVariant>

#include <memory>

namespace vorel {

class ArrowItem;
class Menu;
class TabBarBackgroundItem;
class TabItem;

namespace detail {
struct StripAxis;
struct TabSkin;
} // namespace detail

/// A tab strip drawn as a graphics scene; a TabView shows it and gives it its size and skin.
///
/// The host supplies the tabs (text, icon, tool tip and a data value each) and owns what they stand for; a
/// tab's index is its position in the strip. Tabs that do not fit go into a menu behind an arrow at the end.
/// Pinned tabs stay at the front: they can be neither dragged nor torn off nor pushed back by a drop.
///
/// The user reorders tabs by dragging, tears a tab off by dragging it out of the strip (the tab is removed at
/// once and not restored; GetDragOutTabData() keeps its data), and drops in tabs torn off another strip of
/// this process. A dragged-in tab whose data and text equal those of a tab already here is refused.
///
/// Layout happens when the view resizes the scene and after each insert, removal, drop and pin; each layout
/// also emits SignalCurrentChanged(), unchanged index or not, while the current index is valid. Skin values
/// reach the tabs at the next layout. Before the view first sizes the scene nothing is laid out and
/// CurrentShowTabNum() is -1. Calls with an index outside 0 to Count() - 1 do nothing or return empty values.
class HALVEX_EXPORT TabScene : public QGraphicsScene
{
    Q_OBJECT

public:
    enum LayoutDirect { Horizontal = 0, Vertical = 1 };
    Q_ENUM(LayoutDirect)
    /// What tabs inserted from now on show.
    enum TabStyle { IconAndText = 0, IconOnly = 1, TextOnly = 2 };
    Q_ENUM(TabStyle)

    explicit TabScene(QObject *parent = nullptr);
    ~TabScene() override;

    /// Each returns the new tab's index, or -1 when the tab style is none of the three. A position outside
    /// the strip appends. Inserting does not change the current index.
    int AddTab(const QString &text);
    int AddTab(const QIcon &icon, const QString &text);
    int InsertTab(int index, const QString &text);
    int InsertTab(int index, const QIcon &icon, const QString &text);
    int InsertTab(int index, const QIcon &icon, const QString &text, const QVariant &data, bool bFixed);
    /// Removing the current tab makes the one before it current (the first one when it led the strip).
    void RemoveTab(int index);

    int Count() const;
    /// -1 until a tab has been made current. After the last tab has gone, it keeps its old value.
    int CurrentIndex() const;
    /// How many tabs the strip shows; from this index on they are in the overflow menu only.
    int CurrentShowTabNum() const;
    /// An overflowed tab is first moved to the front, behind the pinned tabs.
    void SetCurrentIndex(int index);

    void SetTabData(int index, const QVariant &data);
    QVariant TabData(int index);
    QString TabText(int index);
    QIcon TabIcon(int index);
    /// Kept with the tab and carried along when it is dragged; the strip never shows it.
    void SetTabToolTip(int index, const QString &toolTip);
    QString TabToolTip(int index);
    /// Pinning moves the tab behind the pinned ones; unpinning leaves it where it is.
    void SetTabFixed(int index, bool bFixed);
    /// Takes effect when the tab next repaints.
    void SetCloseBtnVisiable(int index, bool bVisible);

    /// Applies at the next layout.
    void SetLayoutDirect(LayoutDirect direct);
    LayoutDirect GetLayoutDirect() const;
    void SetTabStyle(TabStyle style);
    TabStyle GetTabStyle() const;
    /// Allows or forbids reordering and tearing off.
    void SetDragEnable(bool bEnable);
    /// Shown under the cursor while a tab is torn off.
    void SetDragOutImage(const QPixmap &pixmap);
    /// The data of the last tab torn off this strip.
    QVariant GetDragOutTabData();
    /// The tab that a drag has brought in and no drop has taken yet; null when none.
    const TabItem *GetDragOutTab() const;

    void SetArrowPixmap(const QPixmap &pixmap);
    void SetArrowItemSelPixmap(const QPixmap &pixmap);
    void SetArrowItemHoverPixmap(const QPixmap &pixmap);
    void SetArrowItemUnselPixmap(const QPixmap &pixmap);
    void SetSelPixmap(const QPixmap &pixmap);
    void SetUnSelPixmap(const QPixmap &pixmap);
    void SetClosePixmap(const QPixmap &pixmap);
    void SetCloseHoverPixmap(const QPixmap &pixmap);
    void SetTabLinePixmap(const QPixmap &pixmap);
    /// The text colour of tabs that are not current; the current one is written in white.
    void SetTabTextColor(const QColor &color);

Q_SIGNALS:
    /// Ends every selection, whether or not the index changed.
    void SignalCurrentChanged(int iIndex);
    /// A press on the tab that is already current.
    void SignalTabDuplicateSelected(int iIndex);
    /// Never emitted; kept for hosts that connect to it.
    void SignalBeginDrag(int iIndex);
    /// A tab has been torn off and removed; the drag is about to begin.
    void SignalDragLeaveTabBar();
    /// The torn-off tab was dropped where nothing took it.
    void SignalDragOutTabBar();
    /// The close button of a tab was pressed. The host removes the tab, or not.
    void SignalTabAboutToClose(int iIndex);
    /// By pinning, by choosing an overflowed tab, or by dragging.
    void SignalTabMoved(int iFrom, int iTo);
    /// A tab dropped in from another strip is now at iIndex.
    void SignalTabDragAdded(int iIndex);

protected:
    bool event(QEvent *pEvent) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent *pEvent) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *pEvent) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *pEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *pEvent) override;
    void wheelEvent(QGraphicsSceneWheelEvent *pEvent) override;

private Q_SLOTS:
    void OnItemSelected();
    void OnTabItemClosed();
    void OnDragDropItem(int iDragItemIndex, bool bPutFront);
    void OnDragEnterHideItem();
    void OnDropAtHideItem();
    void OnArrowClicked();
    void OnMenuItemClicked();
    void OnSceneRectChanged(const QRectF &rectScene);

private:
    bool ValidIndex(int index) const;
    void InitScene();
    void LayoutItems();
    void LayoutItemsHorizontal();
    void LayoutItemsVertical();
    void LayoutItemsAlong(const detail::StripAxis &axis);
    void ClickItem(int index);
    void DragDropItem();
    bool IsExistDragTab();
    int GetNextMoveItemIndex(bool bForward);
    void MoveCurItem(int iDistance);
    void DragCurItem(QGraphicsSceneMouseEvent *pEvent);
    void CommitReorder();
    bool TearOffCurItem(QGraphicsSceneMouseEvent *pEvent);
    void DragOut(TabItem *pTab, QWidget *pSource);
    void MoveTab(int iFrom, int iTo);
    void MoveOverflowedToFront(int index);
    void FillMenu();
    TabItem *LastPlacedTab() const;
    void ShowLastDropBar(bool bShow);
    void RefreshGeometries();
    bool IsRightToLeft() const;
    void DropAt(int iPosition);

    QRectF m_rectScene;
    QList<TabItem *> m_tabs;
    QList<int> m_visibleOrder;
    std::unique_ptr<TabItem> m_pIncomingTab;
    int m_iCurrentIndex = -1;
    int m_iShownCount = -1;
    int m_iPinnedCount = 0;
    bool m_bDragOutStarted = false;
    bool m_bPressArmed = false;
    bool m_bReordered = false;
    bool m_bDropDone = false;
    TabBarBackgroundItem *m_pBackground = nullptr;
    ArrowItem *m_pArrow = nullptr;
    std::unique_ptr<Menu> m_pMenu;
    QPixmap m_pmDragOut;
    QVariant m_dragOutData;
    bool m_bDragEnabled = true;
    LayoutDirect m_layoutDirect = Horizontal;
    TabStyle m_tabStyle = IconAndText;
    std::unique_ptr<detail::TabSkin> m_pSkin;
};

} // namespace vorel
