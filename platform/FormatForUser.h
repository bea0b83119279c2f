// SPDX-License-Identifier: MIT
// Number formatting for what the windows show (UserNumberFormat.h), alike for every toolkit.
#pragma once

#include "Exception.h"
#include "NumberFormat.h"

#include <string>

// Runs the formatting and turns a pattern that does not fit into the program's Exception:
// whatever escapes a handler is shown by the error display, which knows that one.
template <typename Formatting> std::string FormattedForUser(Formatting formatting)
{
    try {
        return formatting();
    } catch (const FormatError &error) {
        throw Exception(error.what());
    }
}
