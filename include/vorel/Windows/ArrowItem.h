#pragma once

#include <vorel/Export.h>

#include <QGraphicsObject>

#include <memory>

namespace vorel {

class TabScene;

namespace detail {
struct TabSkin;
} // namespace detail

/// The arrow at the end of a TabScene that opens the menu of all tabs when some do not fit.
///
/// A click that closes the open menu does not open it again.
class HALVEX_EXPORT ArrowItem : public QGraphicsObject
{
    Q_OBJECT

public:
    explicit ArrowItem(QGraphicsItem *parent = nullptr);
    ~ArrowItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter *pPainter, const QStyleOptionGraphicsItem *pOption, QWidget *pWidget) override;

Q_SIGNALS:
    void SignalArrowClicked();

public Q_SLOTS:
    /// For the menu's aboutToHide().
    void OnMenuHide();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *pEvent) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *pEvent) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *pEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *pEvent) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    friend class TabScene;

    void refreshGeometry();

    bool m_bPressed = false;
    bool m_bSelected = false;
    bool m_bMenuOpen = false;
    bool m_bMenuJustClosed = false;
    bool m_bHovered = false;
    bool m_bVertical = false;
    std::unique_ptr<detail::TabSkin> m_pSkin;
};

} // namespace vorel
