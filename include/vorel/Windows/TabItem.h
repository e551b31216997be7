#pragma once

#include <vorel/Export.h>

#include <QFont>
#include <QGraphicsObject>
#include <QIcon>

#include <memory>

namespace vorel {

class TabScene;

namespace detail {
struct TabSkin;
} // namespace detail

/// One tab of a TabScene. The scene creates, places and skins it; its data value is the item's data 256.
///
/// A press on the close button (top right, top left in a right-to-left strip) emits SignalCloseTabItem()
/// and selects nothing; any other press selects the tab. While a tab from another strip is dragged over
/// it, a blue bar shows on which side the drop would insert it. Outside a TabScene the item is empty.
class HALVEX_EXPORT TabItem : public QGraphicsObject
{
    Q_OBJECT

public:
    TabItem(const QIcon &icon, const QString &text, QGraphicsItem *parent = nullptr);
    ~TabItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter *pPainter, const QStyleOptionGraphicsItem *pOption, QWidget *pWidget) override;

Q_SIGNALS:
    void SignalItemSelected();
    void SignalCloseTabItem();
    /// A tab was dropped on this one: before it in index order when bPutFront, after it otherwise.
    void SignalDragDropItem(int iDragItemIndex, bool bPutFront);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent *pEvent) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent *pEvent) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *pEvent) override;
    void dropEvent(QGraphicsSceneDragDropEvent *pEvent) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *pEvent) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *pEvent) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *pEvent) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    friend class TabScene;

    TabScene *tabScene() const;
    bool isVertical() const;
    QRectF closeRect() const;
    QSizeF measure();
    void refreshGeometry();
    void setSelectedTab(bool bSelected);
    void setDropBar(bool bShown, bool bInFront);
    void paintHorizontal(QPainter *pPainter, const QRectF &bounds);

    QString m_strText;
    QString m_strToolTip;
    QIcon m_icon;
    bool m_bSelected = false;
    bool m_bDropBarShown = false;
    bool m_bBarInFront = false;
    bool m_bCloseHovered = false;
    bool m_bFixed = false;
    bool m_bCloseVisible = true;
    int m_iDrawingMode = 0;
    std::unique_ptr<detail::TabSkin> m_pSkin;
    QSizeF m_size{0, 0};
    QFont m_fontMeasured;
    int m_iTextWidth = -1;
};

} // namespace vorel
