#pragma once

namespace vorel::detail {

/// Whether Caps Lock is on. Where the windowing system cannot be asked, it is taken as off.
bool isCapsLockOn();

/// Blocks the calling thread; a negative time counts as 0.
void sleepMilliseconds(int iMilliseconds);

} // namespace vorel::detail
