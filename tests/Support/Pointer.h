#pragma once

#include <QPoint>
#include <QStringList>

namespace support {

/// Runs xdotool against the X server, the real pointer and keyboard, and fails the test unless it succeeds.
/// `steps` are its arguments, such as {"mousemove", "--sync", "300", "160", "mousedown", "1"}.
void xdotool(const QStringList &steps);

/// The steps that move the real pointer to a global position and wait until it is there.
QStringList moveTo(QPoint global);

/// Moves the real pointer to a global position and clicks the left button there.
void clickAt(QPoint global);

} // namespace support
