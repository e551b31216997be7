#include "Common/Platform/Platform.h"

#include <windows.h>

namespace vorel::detail {

bool isCapsLockOn()
{
    // The low bit is the toggle and the high bit the key being held: only a toggled key that is up counts.
    return GetKeyState(VK_CAPITAL) == 1;
}

void sleepMilliseconds(int iMilliseconds)
{
    Sleep(iMilliseconds > 0 ? static_cast<DWORD>(iMilliseconds) : 0);
}

} // namespace vorel::detail
