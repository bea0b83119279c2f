// SPDX-License-Identifier: MIT
// The program's texts are UTF-8; Windows' wide-character calls take UTF-16. Converted
// here, at the edge, and nowhere else.
#pragma once

#include <string>

std::wstring Widen(const std::string &utf8);
std::string Narrow(const std::wstring &utf16);
