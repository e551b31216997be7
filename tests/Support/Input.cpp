/*
 * Delivers hand-built or QTest events straight to a widget, so its handlers have run by the time a
 * function here returns. Positions are local to the widget, and global ones are derived from them.
 */
#include "Support/Input.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

namespace support {

void moveMouse(QWidget *pWidget, QPoint pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // No button changes state in a move, hence NoButton; the held ones go in `buttons`.
    QMouseEvent event(QEvent::MouseMove, pos, pWidget->mapToGlobal(pos), Qt::NoButton, buttons, modifiers);
    QApplication::sendEvent(pWidget, &event);
}

void dragMouse(QWidget *pWidget, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers)
{
    // The raw pointer would dangle once a handler deletes the widget; this one turns null.
    const QPointer<QWidget> pAlive(pWidget);
    QTest::mousePress(pWidget, Qt::LeftButton, modifiers, from);
    if (pAlive)
        moveMouse(pWidget, to, Qt::LeftButton, modifiers);
    if (pAlive)
        QTest::mouseRelease(pWidget, Qt::LeftButton, modifiers, to);
}

void turnWheel(QWidget *pWidget, QPoint pos, int iNotches, Qt::KeyboardModifiers modifiers)
{
    // The angle delta is 120 per notch, so -2 notches give -240.
    QWheelEvent event(pos, pWidget->mapToGlobal(pos), QPoint(), QPoint(0, iNotches * QWheelEvent::DefaultDeltasPerStep),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pWidget, &event);
}

void doubleClick(QWidget *pWidget, QPoint pos)
{
    const QPointer<QWidget> pAlive(pWidget);
    QTest::mousePress(pWidget, Qt::LeftButton, {}, pos);
    if (pAlive)
        QTest::mouseRelease(pWidget, Qt::LeftButton, {}, pos);
    if (pAlive)
        QTest::mouseDClick(pWidget, Qt::LeftButton, {}, pos);
    // Without this release the widget would be left with the button down.
    if (pAlive)
        QTest::mouseRelease(pWidget, Qt::LeftButton, {}, pos);
}

void sendEvent(QWidget *pWidget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(pWidget, &event);
}

} // namespace support
