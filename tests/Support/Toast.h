#pragma once

#include <QString>

namespace support {

/// The message of the shown toast (the library's corner message box); empty when none is shown.
QString toastText();

/// Deletes every toast, shown or not, so that the next message opens a fresh one.
void dropToasts();

} // namespace support
