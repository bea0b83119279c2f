// SPDX-License-Identifier: MIT
// Address space held back while the program runs, given back where memory runs short so
// that the error display can still come up (its box needs fonts and pictures of its own).
// It is only reserved, never touched: it costs no memory, only room in a limited address
// space (ulimit -v).
#pragma once

// Holds the reserve back; false where it cannot be had (then memory is already too short
// to run the program).
bool TakeMemoryReserve();

// Gives the reserve back; false where there was none to give.
bool ReleaseMemoryReserve();

// The least address space (ulimit -v) the program runs in, in MiB. Below about 200 MiB on
// a 1280x1024 screen, Qt, fontconfig and GLib fail to allocate while starting and painting
// and end the process at random places, by signals no handler can turn into a message;
// larger screens and desktop scales need more.
constexpr unsigned long RequiredAddressSpaceMiB = 384;

// The limit on the address space (ulimit -v) in MiB, where it is below the required one;
// 0 where it is not.
unsigned long AddressSpaceLimitBelowNeed();
