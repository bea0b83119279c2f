// SPDX-License-Identifier: MIT
// Wide lines copied from shapes that the toolkit strokes once each. A curve's lines are a
// few dozen shapes over and over (a spectrum's 195 lines take some 40 distinct steps);
// copying a shape costs a small fraction of stroking it again, which takes a "Start"
// from about 0.45 ms to 0.06 ms on the development machine (bench_window, BM_Start).
#pragma once

#include "Raster.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

// A wide line's pixels in one row, relative to the line's start.
struct TStampRun
{
    int Y, Left, Right;
};
using TStamp = std::vector<TStampRun>;

// Strokes a wide line in black on a white raster, as the toolkit draws lines.
using TLineStroker = std::function<void(const TRaster &raster, TPoint from, TPoint to, int width)>;

class TLineStamps
{
public:
    explicit TLineStamps(TLineStroker stroke) : stroke_(std::move(stroke)) { }

    // Whether Stamp can draw this line on a raster pixel for pixel as the stroker would:
    // a wide pen, within the stamps' size, and where the line's outline stays at positive
    // coordinates (there a stroker's fixed-point rounding comes out the same wherever the
    // line lies, so a shape stroked elsewhere fits).
    static bool Fits(TPoint from, TPoint to, int width);

    // Writes the line's pixels straight into the raster; only where Fits says so.
    void Stamp(const TRaster &raster, TPoint from, TPoint to, int width, TPixel color);

    // How many shapes have been stroked so far.
    int Stroked() const { return stroked_; }

private:
    const TStamp &StampFor(TPoint vector, int width);
    TStamp Render(TPoint vector, int width);

    TLineStroker stroke_;
    // Shapes are kept for the whole run; should there ever be too many, the collection
    // starts afresh.
    std::unordered_map<std::uint64_t, TStamp> stamps_;
    int stroked_ = 0;
};
