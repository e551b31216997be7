#pragma once

#include <vorel/Charts/TimeSlider.h>
#include <vorel/Charts/TimeSliderData.h>
#include <vorel/Export.h>

#include <QDate>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QStringList>

#include <ctime>

class QIcon;

namespace vorel {

class ChartSeries;
class ScrollBar;
class TimeRectSeries;
class TimeSliderFilterPopup;

/// The playback time line of a multi-channel playback window: one time scale over a stack of rows, one row per
/// channel, each showing its channel's recordings coloured by level.
///
/// Rows are numbered from 0. Up to 64 are laid out; when they need more height than the widget has, a vertical
/// scroll bar appears beside them. The top band above the rows holds the time scale: dragging it pans the time
/// window, the wheel and the view's zoom buttons change the zoom level (levels 9 to 14).
///
/// Only row 0 talks back, whatever the number of rows: a click or drag is reported only when it lands on row 0's
/// drawn band, and always with row 0. Row 0 alone also has a play line and a name shown. The other rows only show
/// their recordings.
///
/// Play time: while synchronised (the default, and the view's `m_bShowMidLine` property), one play time centres
/// the window for all rows (SetSyncTime); otherwise each row has its own play line (SetPlayTime).
///
/// The level filter popup is a child of the time line; the host fills it with AddTimeLevel() and it opens from
/// OnPopupFilterMenu(). The chart view's object name is "MultiChartView", "SimplifyMultiChartView" after
/// SetShowSimplifyMode(); its colour properties are the style-sheet hooks of the look. The two chart
/// backgrounds (m_colorLeftChartBackground, m_colorRightChartBackground) start as invalid colours, which paint
/// black: a style sheet should set them.
///
/// Every change is drawn after control returns to the event loop.
class HALVEX_EXPORT MultiTimeSlider : public TimeSlider
{
    Q_OBJECT

public:
    using TimeSegmentParam = struTimeSliderData::TimeSegmentParam;
    using SelectedData = struTimeSliderData::SelectedData;

    explicit MultiTimeSlider(QWidget *parent = nullptr);
    ~MultiTimeSlider() override;

    /// Lays out `count` rows (at most 64). Lowering the count keeps the rows beyond it with their data, and they
    /// still paint wherever the widget has room below the laid-out rows.
    void SetTimeSliderCount(uint count);
    /// Inserts a row name before position `index`; an index beyond the names is ignored.
    void SetChartName(uint index, const QString &name);
    void SetChartNames(const QStringList &names);

    /// Adds recorded segments to one row; an invalid row is ignored. Segments are clipped to the time range set
    /// by SetTimeRange(), so set the range first; segments wholly outside it are dropped.
    void AddTime(QList<TimeSegmentParam> &segments, int row);
    /// Adds the segments of every row in the map, in ascending row order.
    void AddTime(QMap<uint, QList<TimeSegmentParam>> &map);

    /// Moves the play line of `row` to `time` (time_t, clamped to the range). Ignored while synchronised. With
    /// `follow` the window recentres on the time when it lies outside. Only row 0 has a play line.
    void SetPlayTime(uint row, uint time, bool follow);
    /// Turns synchronised play time on and hides the rows' play lines.
    void OpenSynTime();
    void CloseSynTime();
    bool IsSyncTime();
    /// Centres the window on `time` (time_t); only while synchronised.
    void SetSyncTime(uint time);
    /// Hides the play line of `row`, or every play line when `row` is not a row with a play line.
    void ClearSinglePlayLine(int row);

    /// Scrolls so that `row` is visible; nothing when it is among the four rows from the first visible one.
    void SetShowIndex(uint row);
    /// Frames a row as the selected one.
    void SetSelectIndex(uint row);
    /// The framed row, 0xFFFFFFFF for none.
    uint GetSelectIndex();
    /// Unframes the selected row; shown at the next redraw.
    void ClearSelectTimeSlider();

    /// The marquee row and its ranges (axis seconds), as marked.
    void GetMarqueeAreaRects(uint &row, QList<SelectedData> &ranges) const;
    /// The marquee row and its ranges trimmed to the recorded time of that row; ranges over no recording are
    /// left out. Without a marquee row `ranges` is left as it was and a warning is logged.
    void GetValidMarqueeAreaRects(uint &row, QList<SelectedData> &ranges) const;
    void ClearMarqueeArea();
    /// Whether marquee ranges are shown and a press in the rows starts one (the view's `m_bOpenSelectRect`).
    bool IsOpenSelectRect();

    /// Adds a level box to the filter popup.
    void AddTimeLevel(const QIcon &icon, const QString &text, int level);
    /// Appends levels to those shown in every row; -1 among them shows all. An empty list changes nothing. Like
    /// ClearTimeLevel(), it shows at the next redraw.
    void AddTimeLevels(const QList<int> &levels);
    /// Shows all levels again and empties the filter popup. The level list keeps -1 from then on, so levels
    /// added later with AddTimeLevels() do not narrow what is shown.
    void ClearTimeLevel();
    /// Deletes the segments of one level of one row.
    void RemoveTimeByTimeLevel(int level, int row);

    /// Deletes the segments of `row`. This also resets the level filter of every row and empties the popup.
    void ClearTime(int row);
    /// Deletes the segments of every row, the marquee ranges, and hides the play lines.
    void ClearAllTimeRectSeries();

    /// The zoom level that Reset() returns to; applied at once.
    void SetSpanType(TimeSliderOneScale type);
    /// Back to today with no data, at the zoom level of SetSpanType().
    void Reset() override;

    /// The compact look: 10 px rows, no calendar button, smaller zoom buttons. There is no way back.
    void SetShowSimplifyMode();

    /// Centres the window on `time` if it is valid; then, valid or not, emits SignalCalendarDateChanged().
    void SetCurrentTime(const QDateTime &time);
    void SetCalendarHide(bool hide);
    /// The height a host should give the time line: 84 px, 24 px in the compact look.
    int GetHintHeight();

Q_SIGNALS:
    /// A click on row 0's band: the time under it.
    void SignalMouseClick(time_t tmClick);
    /// Right after the one above, with row 0.
    void SignalMouseClick(int, time_t tmClick);
    /// A drag from one time to another ending on row 0's band, with row 0. Not reordered: a right-to-left drag
    /// gives a begin after the end.
    void SignalSelect(int, time_t tmBegin, time_t tmEnd);
    /// A press on row 0's band; always 0.
    void SignalClicked(int);
    /// Kept for hosts that connect it; the time line has no calendar button that emits it, so it never comes.
    void SignalPopupCalendar();
    /// The date at the mid line changed (a pan, an arrow step or a play time), and from SetCurrentTime() with
    /// its date, null for an invalid time.
    void SignalCalendarDateChanged(QDate dtDate);

public Q_SLOTS:
    /// Opens the filter popup at the mouse, when it holds at least one level.
    void OnPopupFilterMenu();
    /// Shows, in every row, only the given levels.
    void OnFilterTriggered(const QList<int> &levels);
    void OnScrollBarValueChanged(int value);

protected:
    /// Builds the layers of a new time line.
    void LoadChartView();

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void UpdateTimeSlider();
    void updateScrollBar();
    /// The segment layer of row `i`, null for a row that has none.
    TimeRectSeries *rowLayer(int i) const;
    QList<ChartSeries *> rowLayers() const;
    void pushLevels(const QList<int> &levels);
    /// Sets the vertical window to the laid-out rows and scrolls back to the top.
    void layOutRows();
    void rebuildSelectionRows();
    bool inRowZeroBand(const QPoint &pos) const;

    TimeSliderFilterPopup *m_pFilterPopup = nullptr;
    ScrollBar *m_pScrollBar = nullptr;
    QPoint m_ptPress;
    bool m_bMarqueeSelecting = false;
    int m_iRowCount = 1;
    int m_iChartTop = 50;
    int m_iRowHeight = 24;
    int m_iRowOffset = 10;
    TimeSliderOneScale m_eSpanType = OneScale2Hours;
    QList<int> m_listTimeLevels;
    int m_iHintHeight = 84;
};

} // namespace vorel
