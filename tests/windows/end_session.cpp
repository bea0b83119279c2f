// SPDX-License-Identifier: MIT
// Run under wine beside the program: asks each shown window of the program's class, front
// to back, whether the user may log off, as Windows asks every window at log-off and
// shutdown (WM_QUERYENDSESSION), and prints one line a window: "<width>x<height> answered
// <n>", or "<width>x<height> gave no answer" where its process ended before answering.
#include <cstdio>
#include <vector>
#include <windows.h>

namespace {

BOOL CALLBACK Collect(HWND window, LPARAM windows)
{
    wchar_t name[64] = L"";
    GetClassNameW(window, name, 64);
    if (IsWindowVisible(window) && lstrcmpW(name, L"BlackbodyForm") == 0)
        reinterpret_cast<std::vector<HWND> *>(windows)->push_back(window);
    return TRUE;
}

} // namespace

int main()
{
    std::vector<HWND> windows;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
    std::vector<RECT> places(windows.size());
    for (std::size_t i = 0; i < windows.size(); ++i)
        GetWindowRect(windows[i], &places[i]);
    for (std::size_t i = 0; i < windows.size(); ++i) {
        std::printf("%ldx%ld ", places[i].right - places[i].left, places[i].bottom - places[i].top);
        DWORD_PTR answer = 0;
        if (SendMessageTimeoutW(windows[i], WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 10000, &answer))
            std::printf("answered %lu\n", static_cast<unsigned long>(answer));
        else
            std::printf("gave no answer\n");
        std::fflush(stdout);
    }
    return windows.empty() ? 1 : 0;
}
