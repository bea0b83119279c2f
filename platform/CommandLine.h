// SPDX-License-Identifier: MIT
// The command line, read before the toolkit starts, so that --help, --version and a
// mistyped option neither need a display nor open a window.
#pragma once

#include <optional>

// Returns the exit status when the program is done: 0 after --help or --version (printed
// to stdout), 2 after an unknown option or an argument (one line on stderr). Returns
// nothing when the program is to start; the toolkit's own options (Qt's -platform,
// -display, -session, ...) are left for the application object. name, version and
// description are what --help and --version say of the program.
std::optional<int> ReadCommandLine(
    int argc, char **argv, const char *name, const char *version, const char *description);
