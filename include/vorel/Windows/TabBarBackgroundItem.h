#pragma once

#include <vorel/Export.h>

#include <QGraphicsObject>

namespace vorel {

class TabScene;

/// The invisible drop target behind the tabs of a TabScene, for drops beside every tab.
///
/// Drags over its first 20 pixels (from the top in a vertical strip) are refused.
class HALVEX_EXPORT TabBarBackgroundItem : public QGraphicsObject
{
    Q_OBJECT

public:
    TabBarBackgroundItem(qreal dWidth, qreal dHeight, QGraphicsItem *parent = nullptr);
    ~TabBarBackgroundItem() override;

    QRectF boundingRect() const override;
    /// Draws nothing.
    void paint(QPainter *pPainter, const QStyleOptionGraphicsItem *pOption, QWidget *pWidget) override;

Q_SIGNALS:
    /// A tab is dragged over the background.
    void SignalDragEnter();
    void SignalDrop(int iDragItemIndex);

protected:
    void dragMoveEvent(QGraphicsSceneDragDropEvent *pEvent) override;
    void dropEvent(QGraphicsSceneDragDropEvent *pEvent) override;

private:
    friend class TabScene;

    void setWidth(qreal dWidth);

    qreal m_dWidth = 0;
    qreal m_dHeight = 0;
};

} // namespace vorel
