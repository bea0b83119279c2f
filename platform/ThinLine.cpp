// SPDX-License-Identifier: MIT
// A walk along the major axis in 26.6 and 16.16, ending one short of the end that lies
// further along it, as the engine walks it.
#include "ThinLine.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

// Draws a one-pixel line: DrawThinLine clips the ends in floating point, converts them to 1/64
// pixel and steps along the longer axis, setting one pixel per row or column while the other
// coordinate advances in 16.16. SetPixel still tests the bounds, because the clip leaves a margin
// around the raster.
void SetPixel(const TRaster &raster, int x, int y, TPixel color)
{
    if (x >= 0 && x < raster.Width && y >= 0 && y < raster.Height)
        raster.Row(y)[x] = color;
}

// The rough clip to a pixel beyond the raster, in double: it moves the walk's start just
// as the engine's does. True when nothing of the line is left.
bool ClippedAway(double &x1, double &y1, double &x2, double &y2, double xmin, double xmax, double ymin, double ymax)
{
    // Returning when the second end is not inside this side also keeps the division below from a
    // zero span.
    if (x1 < xmin) {
        if (x2 <= xmin)
            return true;
        y1 += (y2 - y1) / (x2 - x1) * (xmin - x1);
        x1 = xmin;
    } else if (x1 > xmax) {
        if (x2 >= xmax)
            return true;
        y1 += (y2 - y1) / (x2 - x1) * (xmax - x1);
        x1 = xmax;
    }
    // The first end is within the sides by now, so a second end beyond one differs from it in x
    // and the division is defined.
    if (x2 < xmin) {
        y2 += (y2 - y1) / (x2 - x1) * (xmin - x2);
        x2 = xmin;
    } else if (x2 > xmax) {
        y2 += (y2 - y1) / (x2 - x1) * (xmax - x2);
        x2 = xmax;
    }
    if (y1 < ymin) {
        if (y2 <= ymin)
            return true;
        x1 += (x2 - x1) / (y2 - y1) * (ymin - y1);
        y1 = ymin;
    } else if (y1 > ymax) {
        if (y2 >= ymax)
            return true;
        x1 += (x2 - x1) / (y2 - y1) * (ymax - y1);
        y1 = ymax;
    }
    if (y2 < ymin) {
        x2 += (x2 - x1) / (y2 - y1) * (ymin - y2);
        y2 = ymin;
    } else if (y2 > ymax) {
        x2 += (x2 - x1) / (y2 - y1) * (ymax - y2);
        y2 = ymax;
    }
    return false;
}

// Gives num / den in 16.16, so 64 / 128 is 32768. The product is 64 bits wide to avoid overflow;
// den must not be 0.
int FixedRatio(int num, int den)
{
    return int(std::int64_t(num) * 65536 / den);
}

} // namespace

void LineDrawing::DrawThinLine(const TRaster &raster, TPoint from, TPoint to, TPixel color)
{
    // The walk leaves out its far end and would draw nothing here.
    if (from == to) {
        SetPixel(raster, from.X, from.Y, color);
        return;
    }
    double rx1 = from.X, ry1 = from.Y, rx2 = to.X, ry2 = to.Y;
    if (ClippedAway(rx1, ry1, rx2, ry2, -1, raster.Width + 1, -1, raster.Height + 1))
        return;
    int x1 = int(rx1 * 64.), y1 = int(ry1 * 64.), x2 = int(rx2 * 64.), y2 = int(ry2 * 64.);
    if (std::abs(x2 - x1) < std::abs(y2 - y1)) {
        if (y1 > y2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        // The steep branch has a nonzero height, positive after the swap, and xinc stays below one
        // pixel per row.
        const int xinc = FixedRatio(x2 - x1, y2 - y1);
        int x = x1 * 1024;
        int y = (y1 + 32) >> 6;
        const int ys = (y2 + 32) >> 6;
        if (y == ys)
            return;
        // Moves x from the clipped start to the first row, half a row further for a rightward
        // slope. From (0, 0) to (2, 4), xinc is 32768 and x starts at 16384, so rows 0 to 3 get x
        // 0, 0, 1, 1.
        x += ((y * 64 + (xinc > 0 ? 32 : 0) - y1) * xinc) >> 6;
        for (; y < ys; ++y, x += xinc)
            SetPixel(raster, x >> 16, y, color);
    } else {
        // Here the height is no greater than the width, so equal x means that both ends coincide;
        // it also guards the division.
        if (x1 == x2)
            return;
        if (x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int yinc = FixedRatio(y2 - y1, x2 - x1);
        int y = y1 * 1024;
        int x = (x1 + 32) >> 6;
        const int xs = (x2 + 32) >> 6;
        if (x == xs)
            return;
        y += ((x * 64 + (yinc > 0 ? 32 : 0) - x1) * yinc) >> 6;
        // After the swap the right end is the one left out: (5, 0) to (2, 0) sets x 2, 3 and 4.
        for (; x < xs; ++x, y += yinc)
            SetPixel(raster, x, y >> 16, color);
    }
}
