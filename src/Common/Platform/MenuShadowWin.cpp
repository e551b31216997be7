#include "Common/Platform/MenuShadow.h"

#include <QWidget>

#include <windows.h>

namespace vorel::detail {

void removeClassDropShadow(QWidget *pPopup)
{
    const auto hWindow = reinterpret_cast<HWND>(pPopup->winId());
    const DWORD style = GetClassLongW(hWindow, GCL_STYLE);
    SetClassLongW(hWindow, GCL_STYLE, static_cast<LONG>(style & ~CS_DROPSHADOW));
}

} // namespace vorel::detail
