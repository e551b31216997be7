#pragma once

#include <QEvent>
#include <QPoint>

class QWidget;

/// Input that QTest cannot send to a widget: it has no wheel, and its mouse moves carry no buttons. A gesture of
/// several events stops at the event after which the widget is gone, as a host's slot may delete it.
namespace support {

void moveMouse(QWidget *pWidget, QPoint pos, Qt::MouseButtons buttons = Qt::NoButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);

/// Presses the left button, moves once and releases.
void dragMouse(QWidget *pWidget, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

/// Positive notches turn the wheel away from the user.
void turnWheel(QWidget *pWidget, QPoint pos, int iNotches, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

/// The second press and the release of a double click come after a whole first click, as they do from a mouse.
void doubleClick(QWidget *pWidget, QPoint pos);

/// Sends an event that has nothing but its type, such as QEvent::Enter.
void sendEvent(QWidget *pWidget, QEvent::Type type);

} // namespace support
