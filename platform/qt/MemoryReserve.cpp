// SPDX-License-Identifier: MIT
#include "MemoryReserve.h"

#include <cstddef>
#include <sys/mman.h>
#include <sys/resource.h>

namespace {

// What a message box takes on a desktop with a session bus: its fonts, the style's icon,
// its window's raster, with room to spare.
const std::size_t ReserveSize = std::size_t(32) << 20;

void *reserve = nullptr;

} // namespace

bool TakeMemoryReserve()
{
    if (reserve)
        return true;
    void *block = mmap(nullptr, ReserveSize, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (block == MAP_FAILED)
        return false;
    reserve = block;
    return true;
}

bool ReleaseMemoryReserve()
{
    if (!reserve)
        return false;
    munmap(reserve, ReserveSize);
    reserve = nullptr;
    return true;
}

unsigned long AddressSpaceLimitBelowNeed()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 0;
    const rlim_t mib = limit.rlim_cur >> 20;
    return mib < RequiredAddressSpaceMiB ? static_cast<unsigned long>(mib) : 0;
}
