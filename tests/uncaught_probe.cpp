// SPDX-License-Identifier: MIT
// Throws through a function that cannot pass the exception on, as Qt's own code does short
// of memory: the application object's handler says what it was in one line and ends the
// process with 1, instead of an abort. Argument: what to throw (bad_alloc, runtime_error).
#include "Application.h"

#include <cstring>
#include <new>
#include <stdexcept>

namespace {

void Throw(const char *what)
{
    if (std::strcmp(what, "bad_alloc") == 0)
        throw std::bad_alloc();
    throw std::runtime_error("probe");
}

// Called through a pointer, so that the compiler does not see the exception coming.
void (*volatile thrower)(const char *) = Throw;

void CannotPassOn(const char *what) noexcept
{
    thrower(what);
}

} // namespace

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    CannotPassOn(argc > 1 ? argv[1] : "");
    return 0;
}
