// SPDX-License-Identifier: MIT
#include "CommandLineOutput.h"

#include <cerrno>
#include <cstring>

bool Print(std::FILE *stream, const std::string &text)
{
    // Cleared so that PrintToStandardOutput can't report an older call's error.
    errno = 0;
    const bool written = std::fputs(text.c_str(), stream) >= 0;
    // Buffered text may meet a full disk only when flushed.
    return std::fflush(stream) == 0 && written && !std::ferror(stream);
}

int PrintToStandardOutput(const char *name, const std::string &text)
{
    if (Print(stdout, text))
        return 0;
    // Saved first, as fprintf may change errno.
    const int error = errno;
    std::fprintf(
        stderr, "%s: cannot write to standard output: %s\n", name, error ? std::strerror(error) : "write error");
    return 1;
}
