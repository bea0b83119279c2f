// SPDX-License-Identifier: MIT
// The wide pen's fill for LineDrawing.h: a polygon on a 1/64 pixel grid, filled as the
// engine's rasterizer fills it.
#pragma once

#include "Raster.h"

#include <cstdint>
#include <vector>

namespace LineDrawing {

// A point in 26.6 fixed point.
struct GridPoint
{
    std::int64_t X, Y;
};

// Fills the closed polygon (its last point repeats its first) by the non-zero rule.
void FillPolygon(const TRaster &raster, const std::vector<GridPoint> &polygon, TPixel color);

} // namespace LineDrawing
