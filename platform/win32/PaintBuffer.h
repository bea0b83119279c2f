// SPDX-License-Identifier: MIT
// A window's picture drawn off the screen and copied to it in one go: a 32-bit DIB section
// that GDI draws text on and the raster code (Raster.h) writes directly.
#pragma once

#include "Colors.h"
#include "GdiObject.h"
#include "Raster.h"

class PaintBuffer
{
public:
    PaintBuffer() = default;
    ~PaintBuffer();
    PaintBuffer(const PaintBuffer &) = delete;
    PaintBuffer &operator=(const PaintBuffer &) = delete;

    // Keeps the buffer where the size is unchanged; false where it cannot be had.
    bool Resize(int width, int height);

    HDC DC() const { return dc_.Get(); }
    // The pixels, once GDI has finished what it was drawing.
    const TRaster &Pixels() const
    {
        GdiFlush();
        return pixels_;
    }

private:
    MemoryDC dc_;
    Bitmap bitmap_;
    HGDIOBJ original_ = nullptr;
    TRaster pixels_;
};

// Where controls without a window of their own paint: the buffer and the part of it that
// is being painted.
struct PaintTarget
{
    PaintBuffer &buffer;
    TRect clip; // in device pixels
    TColor windowColor;
    int scale; // device pixels per layout pixel, each way
};
