// SPDX-License-Identifier: MIT
// Number formatting (NumberFormat.h) for what the windows show: with the decimal separator
// of the user's settings (LC_ALL, LC_NUMERIC, LANG) as the toolkit finds it, and the
// program's Exception for a pattern that does not fit. Texts are UTF-8.
#pragma once

#include <string>

std::string FormatForUser(const std::string &pattern, int value);
std::string FormatForUser(const std::string &pattern, long double value);
