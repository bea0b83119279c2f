// SPDX-License-Identifier: MIT
// Flood fill on a raster, iterative (a scanline stack), so a large area cannot
// overflow the call stack.
#pragma once

#include "Raster.h"

enum class FillMode {
    Surface, // fill the 4-connected area of the given colour around the seed
    Border,  // fill the 4-connected area around the seed up to the given border colour
};

// Fills with `fill` and returns the bounding rectangle of the pixels it visited
// (empty when the seed lies outside, or on a pixel the mode does not fill).
TRect FloodFill(const TRaster &raster, TPoint seed, TPixel color, FillMode mode, TPixel fill);
