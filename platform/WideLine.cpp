// SPDX-License-Identifier: MIT
// The outline of the stroke (WideLineOutline.h), put on a 1/64 pixel grid and filled by
// scanlines at pixel centres (ScanlineFill.h).
#include "WideLine.h"

#include "LineDrawing.h"
#include "ScanlineFill.h"
#include "WideLineOutline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

using LineDrawing::GridPoint;
using LineDrawing::PointF;

namespace {

// The nearest 1/64 pixel, halves away from zero.
std::int64_t To26Dot6(double v)
{
    return std::int64_t(v * 64 + std::copysign(0.5, v * 64));
}

// The piece of the segment within MaxLineReach of the origin, so that the fixed-point
// steps cannot overflow; false when none is.
bool CutToReach(PointF &a, PointF &b)
{
    const double reach = MaxLineReach;
    const double start[2] = {a.X, a.Y};
    const double step[2] = {b.X - a.X, b.Y - a.Y};
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 2; ++i) {
        if (step[i] == 0) {
            if (start[i] < -reach || start[i] > reach)
                return false;
            continue;
        }
        double low = (-reach - start[i]) / step[i];
        double high = (reach - start[i]) / step[i];
        if (low > high)
            std::swap(low, high);
        t0 = std::max(t0, low);
        t1 = std::min(t1, high);
        if (t0 > t1)
            return false;
    }
    a = {start[0] + step[0] * t0, start[1] + step[1] * t0};
    b = {start[0] + step[0] * t1, start[1] + step[1] * t1};
    return true;
}

} // namespace

void LineDrawing::DrawWideLine(const TRaster &raster, TPoint from, TPoint to, int width, TPixel color)
{
    PointF a{double(from.X), double(from.Y)};
    PointF b{double(to.X), double(to.Y)};
    const auto beyond
        = [](TPoint p) { return std::abs(double(p.X)) > MaxLineReach || std::abs(double(p.Y)) > MaxLineReach; };
    if ((beyond(from) || beyond(to)) && !CutToReach(a, b))
        return;
    const std::vector<PointF> outline = WideLineOutline(a, b, width);
    std::vector<GridPoint> polygon;
    polygon.reserve(outline.size());
    for (const PointF &p : outline)
        polygon.push_back({To26Dot6(p.X), To26Dot6(p.Y)});
    FillPolygon(raster, polygon, color);
}
