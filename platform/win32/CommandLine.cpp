// SPDX-License-Identifier: MIT
// --help and --version as on Linux, where Qt's command-line parser reads them: options are
// words after one dash or two ("-help" is "--help"), "--" ends the options.
#include "CommandLine.h"

#include "CommandLineOutput.h"
#include "Wide.h"

#include <cstdio>
#include <string>
#include <vector>
#include <windows.h>

namespace {

bool Writable(DWORD stream)
{
    const HANDLE handle = GetStdHandle(stream);
    return handle && handle != INVALID_HANDLE_VALUE;
}

// A program of the windows subsystem started from a console has no standard output of
// its own: it writes to the console it was started from, unless its output is redirected.
// Started from the desktop (a shortcut, Explorer's Run) it has neither, and what it would
// print is shown in a message box instead, as the system's own tools do.
bool ReachConsole()
{
    if (Writable(STD_OUTPUT_HANDLE))
        return true;
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return false;
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
    return true;
}

int ShowInBox(const char *name, std::string text, UINT icon, int status)
{
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    MessageBoxW(nullptr, Widen(text).c_str(), Widen(name).c_str(), MB_OK | icon);
    return status;
}

std::string HelpText(const char *name, const char *description)
{
    return std::string("Usage: ") + name + " [options]\n" + description
        + "\n\nOptions:\n"
          "  -h, --help     Displays help on commandline options.\n"
          "  -v, --version  Displays version information.\n";
}

} // namespace

std::optional<int> ReadCommandLine(
    int argc, char **argv, const char *name, const char *version, const char *description)
{
    if (argc < 2)
        return std::nullopt;
    const bool console = ReachConsole();
    bool help = false, showVersion = false, optionsEnded = false;
    std::vector<std::string> unknown, positional;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            positional.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const std::string option = argument.substr(argument[1] == '-' ? 2 : 1);
        if (option == "h" || option == "help")
            help = true;
        else if (option == "v" || option == "version")
            showVersion = true;
        else
            unknown.push_back(option);
    }
    std::string error;
    if (unknown.size() == 1) {
        error = "Unknown option '" + unknown.front() + "'.";
    } else if (!unknown.empty()) {
        error = "Unknown options: " + unknown.front();
        for (std::size_t i = 1; i < unknown.size(); ++i)
            error += ", " + unknown[i];
        error += '.';
    } else if (!positional.empty()) {
        error = "Unexpected argument '" + positional.front() + "'.";
    }
    if (!error.empty()) {
        if (!console)
            return ShowInBox(name, error, MB_ICONERROR, 2);
        Print(stderr, std::string(name) + ": " + error + "\n");
        return 2;
    }
    if (!help && !showVersion)
        return std::nullopt;
    const std::string text = help ? HelpText(name, description) : std::string(name) + " " + version + "\n";
    if (!console)
        return ShowInBox(name, text, MB_ICONINFORMATION, 0);
    return PrintToStandardOutput(name, text);
}
