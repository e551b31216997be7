#pragma once

#include <vorel/Export.h>

#include <QDateTime>
#include <QFrame>
#include <QPoint>

#include <ctime>

class QGridLayout;
class QTimer;

namespace vorel {

class ChartView;

/// The base of the playback time lines: it moves and sizes the time window that their chart shows.
///
/// The window is the range of the chart's time axis, in seconds since the epoch (time_t). The slider zooms it
/// by level (TimeSliderOneScale, 7 to 14), steps it with the arrows, centres it on the play time and keeps it
/// within 12 hours around the allowed days. It draws nothing itself: every change posts one repaint request
/// to the chart view, which renders after the call has returned.
///
/// Surprises a host should know of: OnSlotZoomIn() and a wheel turn forwards WIDEN the shown span, and
/// OnSlotZoomOut() narrows it. After MoveLeft() or MoveRight(), play times are ignored until
/// OnSlotReleaseMove(). SetTimeRange() neither moves the window nor drops segments already shown, so a new
/// time line shows yesterday 12:00 to today 12:00 until the first play time. Ticks fall on local midnights
/// and steps after them in the UTC offset of the moment of drawing: on a daylight-saving day the labels are
/// true but uneven (00:00, 03:00, 05:00 when the clocks go forward).
///
/// The chart view handed to the constructor becomes a child of the slider once the subclass lays it out.
class HALVEX_EXPORT TimeSlider : public QFrame
{
    Q_OBJECT

public:
    TimeSlider(ChartView *view, QWidget *parent);
    ~TimeSlider() override;

    /// Allows the days from begin to end, both included. Reversed or invalid dates are refused; the window
    /// is not moved.
    void SetTimeRange(const QDate &begin, const QDate &end);
    /// 00:00:00 of the first allowed day and 23:59:59 of the last; null before SetTimeRange().
    void GetTimeRange(QDateTime &begin, QDateTime &end);
    /// The time of the chart's mid line, as last set by a move, a pan or a play time.
    QDateTime CurrentTime();
    /// Does nothing here; each time line says what it resets.
    virtual void Reset();

Q_SIGNALS:
    void SignalMouseEnter();
    /// Emitted when the mouse has left the chart (the single-channel time line delays it by 500 ms).
    void SignalMouseLeave();

public Q_SLOTS:
    /// Centres the window on the play time, clamped between 00:00 of the first allowed day and 00:00 after
    /// the last. Ignored while a move or a drag is in progress; an invalid time is ignored.
    void OnPlayTime(const QDateTime &dtCur);
    /// The same for a time_t; 0xFFFFFFFF means no time and is ignored.
    void OnPlayTime(uint uTime);
    /// Widens the shown span by one level, down to level 9 (24 hours).
    void OnSlotZoomIn();
    /// Narrows the shown span by one level, up to level 14 (12 minutes).
    void OnSlotZoomOut();
    /// Steps the window one tick later; play times are ignored until OnSlotReleaseMove().
    void MoveRight();
    /// Steps the window one tick earlier; play times are ignored until OnSlotReleaseMove().
    void MoveLeft();
    void OnSlotReleaseMove();
    /// Refreshes the time text under the mouse and repaints.
    void OnUpdateTimeSlider();

protected:
    /// A wheel turn zooms about the time under the mouse (forwards widens, as OnSlotZoomIn()).
    void wheelEvent(QWheelEvent *event) override;

    /// Sizes the window to the level's span and sets the axis ticks; leaves m_iZoomLevel alone.
    void ShowZoomByType(int level);
    /// Gives the window the span, about the mouse while zooming by wheel, else about its centre, kept within
    /// the range bounds.
    void SetMinMaxBySpan(double span);
    /// Seconds between two ticks and of one arrow step at the level; -1 for an unknown level.
    int GetOneStepSpan(int level);
    /// How far a drag may take the window before the first day or past the last, in seconds.
    int GetLeftSpace(int level);
    /// The span shown at the level, in seconds.
    static int GetZoomSpan(int level);
    /// Posts one repaint request to the chart view.
    void RepaintTimeSlider();
    /// Clears every layer of the chart view.
    void Clear();
    /// Takes the time text under the mouse away; shown at the next render.
    void ClearMouseText();

    /// Lays the view out as the slider's only cell of a new grid and connects its zoom and move signals.
    QGridLayout *WireView();
    /// The window as axis seconds.
    void GetWindow(double &dMin, double &dMax) const;
    /// Sets the window; the next render shows it.
    void SetWindow(double dMin, double dMax);
    /// The time_t under view column x in the current window, whole seconds rounded down.
    qint64 PixelToTime(int x) const;
    /// Clamps a time_t to the allowed days, from 00:00 of the first to 00:00 after the last.
    qint64 ClampPlayTime(qint64 llTime) const;
    /// Shows the time at the window's middle as the view's mid time and current time; false when a slot
    /// of the date change deleted the slider.
    bool PublishMidTime();
    /// Starts a drag at view column x: sets m_bMoving and keeps the window and press offset.
    void BeginDrag(int x);
    /// Pans the window by the drag to view column x, within the left space of the allowed days, and
    /// publishes its mid time; posts nothing. False when the slider was deleted meanwhile.
    bool DragTo(int x);
    /// The axis seconds of a segment clipped to the allowed days; false for an invalid, reversed or
    /// outside segment.
    bool ClipSegment(const QDateTime &begin, const QDateTime &end, qint64 &llBegin, qint64 &llEnd) const;

    ChartView *m_pChartView = nullptr;
    /// While set, play times are ignored and the delayed leave signal is held back; the library never sets it.
    bool m_bHold = false;
    bool m_bMoving = false;
    /// The UTC offset when the slider was built, in seconds.
    int m_iUtcOffset = 0;
    /// 00:00 of the first allowed day and 00:00 of the day after the last, local time.
    QDateTime m_dtBegin;
    QDateTime m_dtEnd;
    /// The bounds of the window, 12 hours outside the allowed days, in axis seconds.
    qint64 m_llRangeMin = 0;
    qint64 m_llRangeMax = 0;
    int m_iZoomLevel = 7;
    /// Seconds from the window minimum to the last press.
    int m_iPressOffset = 0;
    /// The last mouse position over the view, in view coordinates.
    QPoint m_ptMouse;
    bool m_bZoomAtMouse = false;
    double m_dPressMin = 0;
    double m_dPressMax = 0;
    /// Refreshes the mouse time every 5 s while the mouse is over the chart; started by the subclasses.
    QTimer *m_pMouseTimer = nullptr;

private:
    void playAt(qint64 llTime);
    double pixelOffset(int x) const;
    double pixelToAxis(int x) const;
};

} // namespace vorel
