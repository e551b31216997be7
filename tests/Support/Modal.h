#pragma once

#include <QTimer>

#include <functional>

class QWidget;

namespace support {

/// Acts on the next modal window that opens while this object lives. Create it before the call that blocks.
class NextModal
{
public:
    explicit NextModal(std::function<void(QWidget *)> act);

    bool wasShown() const { return !m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace support
