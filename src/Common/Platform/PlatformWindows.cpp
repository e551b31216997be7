#include "Common/Platform/Platform.h"

#include <algorithm>

#include <windows.h>

namespace vorel::detail {

bool isCapsLockOn()
{
    // The low bit is the toggle and the high bit the key being held: only a toggled key that is up counts.
    return GetKeyState(VK_CAPITAL) == 1;
}

void sleepMilliseconds(int iMilliseconds)
{
    Sleep(static_cast<DWORD>(std::max(iMilliseconds, 0)));
}

} // namespace vorel::detail
