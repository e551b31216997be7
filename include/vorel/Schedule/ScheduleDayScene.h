#pragma once

#include <vorel/Export.h>
#include <vorel/Schedule/ScheduleData.h>

#include <QGraphicsScene>
#include <QPointer>
#include <QTime>

namespace vorel {

class ScheduleTimeItem;

/// The canvas of one day: a scene that holds nothing but that day's period bars (ScheduleTimeItem) and owns them.
///
/// Its scene rectangle is the day; the width scales times to pixels, 576 px in the week grid (2.5 minutes a
/// pixel). The user draws a new bar by dragging across empty space, from the press point to the pointer and held
/// between the neighbouring bars and inside the day; that takes no new bar while the day holds the maximum number
/// of bars (SetMaxItemNum(), 8 at first) or more, and none on a canvas under 1 px wide. A press beside, above or
/// below the day, which a view larger than the canvas passes on, counts as one at the nearest x of the day and
/// draws only where no bar stands. Drawing marks the canvas modified but reports no times, so the week grid's time
/// popup stays hidden until a bar is pressed.
///
/// Times typed into the popup go to the bar that last reported a change, through ModifyTimeItemLastSelect(),
/// which refuses a reversed or too short period and one that overlaps another bar of the day with a toast. The
/// canvas never checks the periods it is given with AddTimeItem().
///
/// The modified flag is announced by SetSaveBtnEnable() on each change of it. Whoever clears the scene deletes
/// its bars; the canvas forgets them at once, so typed times never reach a deleted bar.
class HALVEX_EXPORT ScheduleDayScene : public QGraphicsScene
{
    Q_OBJECT

public:
    ScheduleDayScene(qreal x, qreal y, qreal width, qreal height, QObject *parent = nullptr);
    ~ScheduleDayScene() override;

    /// Adds a bar for a stored period with the canvas's edit flag. A period under 1 px wide is skipped; neither
    /// the maximum nor overlaps are checked.
    void AddTimeItem(QTime begin, QTime end, ScheduleData::ScheduleItemType type);
    /// Gives the times to the bar that last reported a change, which then reports them again. A refusal is shown
    /// with the toast near `parent`, and the bar keeps its times. Without such a bar nothing happens.
    void ModifyTimeItemLastSelect(QTime begin, QTime end, QWidget *parent);

    /// Also sets the flag of every bar. It does not stop drawing new bars: the view's mouse block does that.
    void SetEnableEdit(bool bEnable);
    /// The first selected bar, if any, takes the kind.
    void SetSelectTimeItemType(ScheduleData::ScheduleItemType type);
    /// The kind given to bars drawn from now on.
    ScheduleData::ScheduleItemType GetItemType() const;
    /// Whether this is the selected day of the week grid; only there do selected bars show their dashed outline.
    void SetSelected(bool bSelected);
    bool IsSelected() const;
    /// Emits SetSaveBtnEnable() with the new value when it changes.
    void SetModify(bool bModify);
    bool HasModify() const;
    /// 0 to 8; other values are ignored.
    void SetMaxItemNum(int iNum);
    /// The point held off the bars beside the bar being drawn and inside the day.
    QPointF GetRealMoveSize(QPointF point);

Q_SIGNALS:
    /// Relayed from the bar that changed or was pressed; `ptMouse` is global.
    void SignalTimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse);
    void SignalTimeItemDeleteSelect();
    /// Never emitted.
    void SceneSelectChaned();
    void SetSaveBtnEnable(bool bEnabled);
    /// On every change of the selection: whether any bar is selected.
    void SignalScenceSelect(bool bSelected);

public Q_SLOTS:
    void OnTimeItemSelectChange();
    void OnTypeChange(ScheduleData::ScheduleItemType type);
    void OnTimeItemModify();
    /// Only on the selected day: deletes the selected bars and marks the canvas modified, even when none was
    /// selected, then emits SignalTimeItemDeleteSelect().
    void DeleteSelectItem();
    void OnTimeItemChangeInScene(QTime timeStart, QTime timeStop, QPoint ptMouse);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    int TimeToPos(const QTime &time) const;
    bool IsOverlap(const QTime &begin1, const QTime &end1, const QTime &begin2, const QTime &end2) const;
    ScheduleTimeItem *createBar(ScheduleData::ScheduleItemType type);
    int barCount() const;
    void refuse(const char *szText, QWidget *parent);

    bool m_bCreating = false;
    bool m_bCreatedBar = false;
    bool m_bEnableEdit = true;
    QRectF m_rectDay;
    QPointer<ScheduleTimeItem> m_pCreatingItem;
    QPointF m_ptPress;
    ScheduleData::ScheduleItemType m_eNewType = ScheduleData::ContinuousType;
    bool m_bSelected = false;
    bool m_bModify = false;
    int m_iMaxItemNum = 8;
    QPointer<ScheduleTimeItem> m_pLastChangedItem;
    quint64 m_uBarsCreated = 0;
};

} // namespace vorel
