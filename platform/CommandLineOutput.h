// SPDX-License-Identifier: MIT
// What --help, --version and a mistyped option write (CommandLine.h), alike for every toolkit.
#pragma once

#include <cstdio>
#include <string>

// False where the text could not be written (a full disk, a closed pipe).
bool Print(std::FILE *stream, const std::string &text);

// --help and --version: status 0 once the text is out, else 1 with the reason on stderr.
int PrintToStandardOutput(const char *name, const std::string &text);
