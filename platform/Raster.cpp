// SPDX-License-Identifier: MIT
#include "Raster.h"

#include <algorithm>

// Sets up a raster's own pixel memory and works on rasters row by row: filling a rectangle,
// testing for a single colour and copying with a key colour cleared. Negative sizes count as 0,
// and rows are packed, with the stride equal to the width. Rectangles are clipped before the
// loops, which then write without further checks.
TRasterBuffer::TRasterBuffer(int width, int height, TPixel fill)
    : pixels_(static_cast<std::size_t>(std::max(0, width)) * static_cast<std::size_t>(std::max(0, height)), fill)
{
    raster_ = {pixels_.data(), std::max(0, width), std::max(0, height), std::max(0, width)};
}

void Fill(const TRaster &raster, const TRect &rect, TPixel color)
{
    const TRect clipped = Intersected(rect, raster.Bounds());
    for (int y = clipped.Top; y < clipped.Bottom(); ++y) {
        TPixel *row = raster.Row(y);
        std::fill(row + clipped.Left, row + clipped.Right(), color);
    }
}

// An empty raster gives true, as no pixel differs.
bool OnlyColor(const TRaster &raster, TPixel color)
{
    for (int y = 0; y < raster.Height; ++y) {
        const TPixel *row = raster.Row(y);
        for (int x = 0; x < raster.Width; ++x)
            if (!SameColor(row[x], color))
                return false;
    }
    return true;
}

void CopyKeyedClear(const TRaster &from, const TRaster &to, const TRect &rect, TPixel key)
{
    const TRect clipped = Intersected(rect, from.Bounds());
    // The key and each pixel get the same top byte, so the comparison below sees colour alone.
    key |= 0xff000000u;
    for (int y = clipped.Top; y < clipped.Bottom(); ++y) {
        const TPixel *source = from.Row(y);
        TPixel *target = to.Row(y);
        for (int x = clipped.Left; x < clipped.Right(); ++x) {
            const TPixel pixel = source[x] | 0xff000000u;
            target[x] = pixel == key ? 0u : pixel;
        }
    }
}
