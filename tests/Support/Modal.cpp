/*
 * Polls for the active modal widget with a timer, which keeps firing in the nested event loop of a
 * blocking dialog.
 */
#include "Support/Modal.h"

#include <QApplication>

namespace support {

NextModal::NextModal(std::function<void(QWidget *)> act)
{
    m_timer.callOnTimeout([this, act = std::move(act), pAlreadyOpen = QApplication::activeModalWidget()] {
        QWidget *pModal = QApplication::activeModalWidget();
        if (!pModal || pModal == pAlreadyOpen)
            return;
        // Stopped first, since act() may run an event loop in which the timer would fire again.
        m_timer.stop();
        act(pModal);
    });
    m_timer.start(1);
}

} // namespace support
