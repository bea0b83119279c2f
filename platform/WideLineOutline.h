// SPDX-License-Identifier: MIT
// The outline of a wide line for LineDrawing.h, as the engine's stroker builds it.
#pragma once

#include <vector>

namespace LineDrawing {

struct PointF
{
    double X, Y;
};

// The outline of the line from `a` to `b` with a pen `width` pixels wide, round ends as
// cubic curves, flattened into one closed polygon: along one side, round the end, back
// along the other side and round the start.
std::vector<PointF> WideLineOutline(PointF a, PointF b, int width);

} // namespace LineDrawing
