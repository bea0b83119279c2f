// SPDX-License-Identifier: MIT
// Run under wine: starts PROGRAM [ARGUMENTS...] as the desktop's shell starts a program,
// with no console and no standard handles, waits for it and ends with its status (255
// where it could not be started). Itself a program of the windows subsystem, so that it
// has no console for the program to find either.
#include <string>
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    // The command line after this program's own name, as it stands: the program's name and
    // its arguments, quoted as they were given.
    const wchar_t *line = GetCommandLineW();
    const bool quoted = *line == L'"';
    for (++line; *line && (quoted ? *line != L'"' : *line != L' '); ++line) { }
    if (quoted && *line)
        ++line;
    while (*line == L' ')
        ++line;
    std::wstring command = line;
    if (command.empty())
        return 255;

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES; // all three none
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 255;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 255;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return int(status);
}
