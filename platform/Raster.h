// SPDX-License-Identifier: MIT
// The raster drawn on: 32-bit pixels, 0xffRRGGBB, the layout both Qt's RGB32 images and
// Windows' 32-bit bitmaps keep in memory. The toolkit owns the memory (so that it can
// show it without a copy); TRaster only points into it.
#pragma once

#include "Geometry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The top byte is not colour: it is ignored wherever colours are compared.
using TPixel = std::uint32_t;

inline bool SameColor(TPixel a, TPixel b)
{
    return (a | 0xff000000u) == (b | 0xff000000u);
}

struct TRaster
{
    TPixel *Bits = nullptr;
    int Width = 0;
    int Height = 0;
    std::ptrdiff_t Stride = 0; // pixels from the start of one row to the next

    TPixel *Row(int y) const { return Bits + y * Stride; }
    TRect Bounds() const { return {0, 0, Width, Height}; }
};

// A raster that owns its pixels.
class TRasterBuffer
{
public:
    TRasterBuffer(int width, int height, TPixel fill);
    TRaster &Raster() { return raster_; }
    const TRaster &Raster() const { return raster_; }

private:
    std::vector<TPixel> pixels_;
    TRaster raster_;
};

// The rectangle, clipped to the raster, set to the colour.
void Fill(const TRaster &raster, const TRect &rect, TPixel color);

bool OnlyColor(const TRaster &raster, TPixel color);

// The rectangle of `from` copied into `to` (of the same size), opaque, with pixels of the
// key colour made clear (0): the raster as a transparent image shows it.
void CopyKeyedClear(const TRaster &from, const TRaster &to, const TRect &rect, TPixel key);
