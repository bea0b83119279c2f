// SPDX-License-Identifier: MIT
// The thin pen (width 1) of LineDrawing.h: flat ends, the engine's fixed-point walk.
#pragma once

#include "Raster.h"

namespace LineDrawing {

void DrawThinLine(const TRaster &raster, TPoint from, TPoint to, TPixel color);

} // namespace LineDrawing
