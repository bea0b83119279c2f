// SPDX-License-Identifier: MIT
#include "UserNumberFormat.h"

#include "FormatForUser.h"
#include "Wide.h"

#include <windows.h>

namespace {

// The decimal separator of the user's regional settings, read once.
const std::string &DecimalSeparator()
{
    static const std::string separator = [] {
        wchar_t text[LOCALE_NAME_MAX_LENGTH] = L"";
        // The count includes the terminating null: 0 means failure and 1 an empty separator, and
        // both fall back to a point.
        if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, text, LOCALE_NAME_MAX_LENGTH) <= 1)
            return std::string(".");
        return Narrow(text);
    }();
    return separator;
}

} // namespace

std::string FormatForUser(const std::string &pattern, int value)
{
    // A whole number has no decimals, so unlike the overload below this one passes no separator.
    return FormattedForUser([&] { return Format(pattern, value); });
}

std::string FormatForUser(const std::string &pattern, long double value)
{
    return FormattedForUser([&] { return Format(pattern, value, DecimalSeparator()); });
}
