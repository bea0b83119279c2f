// SPDX-License-Identifier: MIT
// The command line, read before Qt starts, so that --help, --version and a mistyped
// option neither need a display nor open a window.
#pragma once

#include <optional>

// Returns the exit status when the program is done: 0 after --help or --version (printed
// to stdout), 2 after an unknown option or an argument (one line on stderr). Returns
// nothing when the program is to start; Qt's own options (-platform, -display, -session,
// ...) are left for the application object.
std::optional<int> ReadCommandLine(int argc, char **argv);
