// SPDX-License-Identifier: MIT
#include "ProcessEnd.h"

#include "Application.h"
#include "MemoryReserve.h"
#include "Uncaught.h"

#include <cstdio>
#include <exception>
#include <new>
#include <unistd.h>

namespace {

// One line on stderr, "blackbody: <first><second>", and status 1; needs no memory of its own.
[[noreturn]] void ExitSaying(const char *first, const char *second = "")
{
    std::fprintf(stderr, "blackbody: %s%s\n", first, second);
    std::fflush(stderr);
    _exit(1);
}

// Qt's own code does not expect operator new to fail: a std::bad_alloc thrown through it
// ends the process with an abort. The program says why and ends instead. Rasters, which
// are the program's large blocks, come from malloc and are handled where they are made.
void OutOfMemory()
{
    // operator new tries again with the reserve given back.
    if (!ReleaseMemoryReserve())
        ExitCannotGoOn("out of memory");
}

// An exception that meets code that cannot pass it on (Qt's own, short of memory) would
// end the process with an abort and a core dump: the program says what it was instead.
[[noreturn]] void Uncaught()
{
    const UncaughtReason reason = DescribeUncaught();
    ExitSaying(reason.first, reason.second);
}

} // namespace

void SetProcessEndHandlers()
{
    std::set_new_handler(OutOfMemory);
    std::set_terminate(Uncaught);
}

void ExitIfAddressSpaceShort()
{
    if (const unsigned long limit = AddressSpaceLimitBelowNeed()) {
        char reason[128];
        std::snprintf(reason, sizeof reason,
            "the address space is limited to %lu MiB (ulimit -v); at least %lu MiB is needed", limit,
            RequiredAddressSpaceMiB);
        ExitCannotStart(reason);
    }
}

void ExitCannotStart(const char *reason)
{
    ExitSaying("cannot start: ", reason);
}

void ExitCannotGoOn(const char *reason)
{
    ExitSaying(reason);
}
