// SPDX-License-Identifier: MIT
// What an exception that escaped everything was, for the one line the program then ends
// with ("blackbody: <first><second>"), alike for every toolkit.
#pragma once

#include <exception>

struct UncaughtReason
{
    std::exception_ptr exception; // keeps what() alive
    const char *first;
    const char *second;
};

// "out of memory", "unexpected error: " with what a standard exception says, or
// "unexpected error". Allocates nothing: for a terminate handler, memory may be short.
UncaughtReason DescribeUncaught() noexcept;
