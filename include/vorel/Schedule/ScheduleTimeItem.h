#pragma once

#include <vorel/Export.h>
#include <vorel/Schedule/ScheduleData.h>

#include <QGraphicsObject>
#include <QPointer>

namespace vorel {

/// One period drawn as a bar on a day canvas (ScheduleDayScene), which the user moves by its body and resizes by
/// its two 2 px edge zones.
///
/// The bar's x is its left edge in scene coordinates and its width is a whole number of pixels; a pixel stands
/// for 86400 / day width seconds, and times derived from positions are floored to whole minutes, except the day
/// end 23:59:59. A drag keeps the bar inside the day and between its neighbours (the bars just before and after
/// it by x): bars may touch but never cover each other, and a bar keeps at least 1 px. Moving the body derives
/// both times again; dragging an edge derives only that edge's time, so the other keeps what was typed or
/// loaded. A step that would leave the begin at or after the end is not applied.
///
/// The bar is owned by its scene, which must not be null and should be the canvas it is added to. It emits
/// SignalTimeItemChange() on every press (the week grid then shows its time popup) and, followed by
/// SignalTimeItemModify(), on every drag step that changes its pixels, and from SetGeometry() when asked to.
/// With editing off it shows the arrow cursor and ignores drags, but presses still select it and are reported.
class HALVEX_EXPORT ScheduleTimeItem : public QGraphicsObject
{
    Q_OBJECT

public:
    explicit ScheduleTimeItem(QGraphicsScene *scene);
    ~ScheduleTimeItem() override;

    /// Places the bar at `x` with `width` pixels. With both times null they are derived from the pixels and
    /// kept clear of the neighbours; otherwise they are stored as given, an end of 23:59 becoming 23:59:59. With
    /// `emitSignals`, the bar then reports the times and its top centre in global coordinates (a null point when
    /// no view shows the canvas) with SignalTimeItemChange(), and SignalTimeItemModify().
    void SetGeometry(int x, int width, QTime begin, QTime end, bool emitSignals);
    void GetGeometry(QTime &begin, QTime &end) const;
    /// (0, 0, width, day height) in item coordinates.
    QRectF GetBorderRect() const;
    /// One pixel wider than the border rectangle.
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

    /// The part of a wanted horizontal move, (dx, 0), that keeps the bar inside the day and off its neighbours.
    /// It never points the other way than wanted.
    QPointF GetEnableMove(QPointF wanted);
    /// The same for the edge being dragged. While both edge zones were hit, the first call only decides the edge
    /// by the direction wanted and allows nothing.
    QPointF GetEnableSize(QPointF wanted);

    void SetEnableEdit(bool bEnable);
    /// Stores the kind and repaints; the fill colour follows the kind.
    void SetItemType(ScheduleData::ScheduleItemType type);
    ScheduleData::ScheduleItemType GetItemType() const;

Q_SIGNALS:
    void SignalTimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse);
    void SignalTimeItemModify();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QTime PosToTime(int x) const;
    /// Moves the begin to the previous bar's end and the end to the next bar's begin where they reach into them;
    /// only the edges asked for.
    void TimeCorrection(QTime &begin, QTime &end, bool bBegin = true, bool bEnd = true) const;
    /// Records the edge side that a press there would drag.
    Qt::CursorShape GetMouseType(QPointF itemPos);
    void setViewCursors(const Qt::CursorShape *pShape);
    /// Places the bar after a drag step and derives the moved edges' times; false, changing nothing, when the
    /// times would not keep the begin before the end.
    bool applyStep(int iX, int iWidth, bool bBegin, bool bEnd);
    void place(int iX, int iWidth);

    QRectF m_rectDay;
    int m_iWidth = 0;
    bool m_bMoving = false;
    QPointF m_ptMovePress;
    QPointF m_ptMoveApplied;
    bool m_bSizing = false;
    QPointF m_ptSizePress;
    QPointF m_ptSizeApplied;
    int m_iEdgeSide = 0;
    QPointer<QGraphicsScene> m_pScene;
    bool m_bEnableEdit = true;
    ScheduleData::ScheduleItemType m_eType = ScheduleData::ContinuousType;
    QTime m_tmBegin;
    QTime m_tmEnd;
};

} // namespace vorel
