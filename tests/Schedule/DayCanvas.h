#pragma once

#include <vorel/Schedule/GraphicsView.h>
#include <vorel/Schedule/ScheduleDayScene.h>

#include "TimeText.h"

#include <QWidget>

namespace vorel {
class ScheduleTimeItem;
}

namespace schedule {

/// A shown day canvas of the week grid's size (576 x 14) in its view, unblocked, driven through the viewport.
/// Positions are scene x, in the middle of the day's height unless a scene point is given. With a margin the
/// view is that much larger than the canvas on every side, and the canvas sits in its middle.
class DayCanvas
{
public:
    explicit DayCanvas(qreal dWidth = 576, int iMargin = 0);

    vorel::ScheduleDayScene &canvas() { return *m_pCanvas; }
    vorel::GraphicsView &view() { return *m_pView; }
    QWidget &host() { return m_host; }

    void press(int iX, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
    void moveTo(int iX, Qt::MouseButtons buttons = Qt::LeftButton);
    void release(int iX, Qt::MouseButton button = Qt::LeftButton);
    void press(QPointF ptScene, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
    void moveTo(QPointF ptScene, Qt::MouseButtons buttons = Qt::LeftButton);
    void release(QPointF ptScene, Qt::MouseButton button = Qt::LeftButton);
    /// Presses, moves in one step and releases.
    void drag(int iFrom, int iTo, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});

    /// "begin-end" of every bar by x, "hh:mm" with seconds only when there are some: "08:00-09:00 23:00-23:59:59".
    QString periods() const;
    /// Loads periods given as "hh:mm-hh:mm", continuous ones.
    void load(const QStringList &periods);
    /// The topmost bar at the pixel, or null.
    vorel::ScheduleTimeItem *barAt(int iX) const;
    vorel::ScheduleTimeItem *barAt(QPointF ptScene) const;
    QList<vorel::ScheduleTimeItem *> bars() const;

private:
    QPoint viewportAt(QPointF ptScene) const;

    QWidget m_host;
    vorel::ScheduleDayScene *m_pCanvas = nullptr;
    vorel::GraphicsView *m_pView = nullptr;
};

} // namespace schedule
