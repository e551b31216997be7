#pragma once

#include <vorel/Charts/TimeSlider.h>
#include <vorel/Charts/TimeSliderData.h>

#include <QBasicTimer>
#include <QList>

class QBrush;

namespace vorel {

/// The playback time line of one video channel: a groove with the channel's recordings on it, a time scale
/// with "hh:mm" labels, the time under the mouse and a mid line at the play position.
///
/// Dragging the chart pans the window; a click on the groove (rows 27 to 35) emits the second under the
/// pointer, and the end of a pan emits the time at the mid line. In its normal look the line shows 24 hours
/// with ticks every 12 hours; ShowMaxsize() adds the zoom buttons and finer ticks. The segments stay until
/// Reset(). SignalMouseEnter() comes as soon as the event loop has delivered the pointer's entering;
/// SignalMouseLeave() follows its leaving by 500 ms, and coming back within that time cancels it without a
/// new SignalMouseEnter().
///
/// Style sheets reach the chart as "vorel--SingleChartView": its groove and tag images (qproperty-m_pixGroove,
/// qproperty-m_pixTag), the colours of the time scale, mouse time and mid line (qproperty-m_colorAxisText,
/// qproperty-m_colorMidLine...), and the buttons "ZoomInBtn", "ZoomOutBtn" and "CalendarBtn". A slot connected
/// to any of its signals may delete the slider.
class HALVEX_EXPORT SingleTimeSlider : public TimeSlider
{
    Q_OBJECT

public:
    explicit SingleTimeSlider(QWidget *parent = nullptr);
    ~SingleTimeSlider() override;

    /// Adds one recorded segment, clipped to the allowed days, and repaints. A segment wholly outside them,
    /// reversed or with an invalid end is dropped.
    void AddTime(const QDateTime &begin, const QDateTime &end, const QBrush &brush, int level);
    /// Adds the segments in list order and repaints once; an empty list does nothing.
    void AddTime(QList<struTimeSliderData::TimeSegmentParam> &segments);
    /// Removes every segment; the window and the allowed days stay.
    void Reset() override;

Q_SIGNALS:
    /// The time of a click on the groove, or the time at the mid line when a pan ends.
    void SignalMouseClick(time_t tmClick);

public Q_SLOTS:
    /// The maximised look: zoom buttons shown, small labels, at least level 9.
    void ShowMaxsize();
    /// The normal look: no zoom buttons, 24 hours with ticks every 12 hours; the zoom level is kept.
    void ShowNormalSize();

protected:
    /// Does nothing; a subclass may load its tags here.
    virtual void LoadTagSeries();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void addSegment(const struTimeSliderData::TimeSegmentParam &segment);
    void announceEnter();

    /// Delays the leave signal by 500 ms.
    QBasicTimer m_timerLeave;
    /// A left press was taken in the plot; only then does the release report a click.
    bool m_bPressAccepted = false;
};

} // namespace vorel
