// SPDX-License-Identifier: MIT
// Run under wine beside the program: prints the visible top-level windows of wine's desktop,
// "window <class> <title>", each followed by its child windows, "  <class> <text>", in
// UTF-8. Wine draws the controls inside its windows itself, so their texts (a message
// box's) cannot be read from X; from another process they can.
#include <cstdio>
#include <string>
#include <windows.h>

namespace {

std::string Utf8(const wchar_t *text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, &out[0], size, nullptr, nullptr);
    return out;
}

void Print(HWND window, const char *indent)
{
    wchar_t name[256] = L"";
    wchar_t text[4096] = L"";
    GetClassNameW(window, name, 256);
    // Asked of the window's own thread, which may be another process's.
    DWORD_PTR ignored;
    SendMessageTimeoutW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, &ignored);
    std::printf("%s%s %s\n", indent, Utf8(name).c_str(), Utf8(text).c_str());
}

BOOL CALLBACK PrintChild(HWND child, LPARAM)
{
    Print(child, "  ");
    return TRUE;
}

BOOL CALLBACK PrintTopLevel(HWND window, LPARAM)
{
    if (IsWindowVisible(window)) {
        Print(window, "window ");
        EnumChildWindows(window, PrintChild, 0);
    }
    return TRUE;
}

} // namespace

int main()
{
    EnumWindows(PrintTopLevel, 0);
    return 0;
}
