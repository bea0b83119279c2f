// SPDX-License-Identifier: MIT
#include "UserNumberFormat.h"

#include "Exception.h"
#include "NumberFormat.h"
#include "Wide.h"

#include <windows.h>

namespace {

// The decimal separator of the user's regional settings, read once.
const std::string &DecimalSeparator()
{
    static const std::string separator = [] {
        wchar_t text[LOCALE_NAME_MAX_LENGTH] = L"";
        if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, text, LOCALE_NAME_MAX_LENGTH) <= 1)
            return std::string(".");
        return Narrow(text);
    }();
    return separator;
}

// Whatever escapes a handler is shown by the error display, which knows the program's
// own Exception.
template <typename Formatting> std::string Formatted(Formatting formatting)
{
    try {
        return formatting();
    } catch (const FormatError &error) {
        throw Exception(error.what());
    }
}

} // namespace

std::string FormatForUser(const std::string &pattern, int value)
{
    return Formatted([&] { return Format(pattern, value); });
}

std::string FormatForUser(const std::string &pattern, long double value)
{
    return Formatted([&] { return Format(pattern, value, DecimalSeparator()); });
}
