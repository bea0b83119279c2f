// SPDX-License-Identifier: MIT
// The wide pen of LineDrawing.h: round ends, the engine's outline filled by scanlines.
#pragma once

#include "Raster.h"

namespace LineDrawing {

void DrawWideLine(const TRaster &raster, TPoint from, TPoint to, int width, TPixel color);

} // namespace LineDrawing
