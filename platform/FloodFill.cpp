// SPDX-License-Identifier: MIT
#include "FloodFill.h"

#include <vector>

TRect FloodFill(const TRaster &raster, TPoint seed, TPixel color, FillMode mode, TPixel fill)
{
    if (!raster.Bounds().Contains(seed))
        return {};

    const int width = raster.Width;
    const int height = raster.Height;
    // Pixels already taken are remembered apart from their colour, so that a fill colour
    // equal to the colour being filled cannot send the loop round for ever.
    std::vector<bool> done(static_cast<std::size_t>(width) * height, false);
    const auto fillable = [&](const TPixel *row, int x, int y) {
        if (done[static_cast<std::size_t>(y) * width + x])
            return false;
        const bool same = SameColor(row[x], color);
        return mode == FillMode::Surface ? same : !same;
    };

    if (!fillable(raster.Row(seed.Y), seed.X, seed.Y))
        return {};

    TRect touched;
    std::vector<TPoint> stack{seed};
    while (!stack.empty()) {
        const TPoint p = stack.back();
        stack.pop_back();
        TPixel *row = raster.Row(p.Y);
        if (!fillable(row, p.X, p.Y))
            continue;
        int left = p.X;
        while (left > 0 && fillable(row, left - 1, p.Y))
            --left;
        int right = p.X;
        while (right + 1 < width && fillable(row, right + 1, p.Y))
            ++right;
        for (int x = left; x <= right; ++x) {
            row[x] = fill;
            done[static_cast<std::size_t>(p.Y) * width + x] = true;
        }
        touched = United(touched, {left, p.Y, right - left + 1, 1});

        // Seed each run of fillable pixels in the rows above and below once.
        for (const int y : {p.Y - 1, p.Y + 1}) {
            if (y < 0 || y >= height)
                continue;
            const TPixel *next = raster.Row(y);
            bool inRun = false;
            for (int x = left; x <= right; ++x) {
                const bool f = fillable(next, x, y);
                if (f && !inRun)
                    stack.push_back({x, y});
                inRun = f;
            }
        }
    }
    return touched;
}
