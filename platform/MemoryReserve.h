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
