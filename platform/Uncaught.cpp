// SPDX-License-Identifier: MIT
#include "Uncaught.h"

#include <new>

UncaughtReason DescribeUncaught() noexcept
{
    UncaughtReason reason{std::current_exception(), "unexpected error", ""};
    // Outside any handler the pointer is null, and rethrowing a null one is undefined.
    if (!reason.exception)
        return reason;
    // Rethrowing recovers the type; bad_alloc comes before std::exception, its base, which would
    // otherwise catch it.
    try {
        std::rethrow_exception(reason.exception);
    } catch (const std::bad_alloc &) {
        reason.first = "out of memory";
    } catch (const std::exception &error) {
        reason.first = "unexpected error: ";
        reason.second = error.what();
    } catch (...) { }
    return reason;
}
