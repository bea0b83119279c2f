// SPDX-License-Identifier: MIT
// The yardstick for the Windows build's start-up: Win32's own least, one frameless window
// the main window's size, centred on the primary monitor, in the main window's colour, so
// that the start-up probe sees it painted as it sees the program's.
#include "Main.h"
#include "MainLayout.h"

#include <windows.h>

namespace {

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // Stored colours keep red in the low byte, as a COLORREF does.
    windowClass.hbrBackground = CreateSolidBrush(COLORREF(MainWindowColor));
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassW(&windowClass);
    const int width = MainFormSettings.clientWidth, height = MainFormSettings.clientHeight;
    const HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"bare window", WS_POPUP,
        (GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height,
        nullptr, nullptr, instance, nullptr);
    ShowWindow(window, show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
