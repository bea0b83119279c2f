// SPDX-License-Identifier: MIT
#include "LineStamps.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Draws wide lines by replaying stored pixel runs. Stamp asks StampFor for the runs of the line's
// step and width; StampFor has Render stroke the shape into a scratch raster where the map lacks
// it. The runs are relative to the line's start, so one shape serves lines anywhere. Fits must
// hold before Stamp is called: the map key and the clipping rely on its limits.
const int MaxStampWidth = 64;
const int MaxStampLength = 4096;
const std::size_t MaxStamps = 4096;
const TPixel Blank = 0xffffffffu;

} // namespace

bool TLineStamps::Fits(TPoint from, TPoint to, int width)
{
    const TPoint vector{to.X - from.X, to.Y - from.Y};
    // Stamp clips only on the right and at the bottom, so both ends must keep the pen's width from
    // the left and top.
    return width > 1 && width <= MaxStampWidth && std::abs(vector.X) <= MaxStampLength
        && std::abs(vector.Y) <= MaxStampLength && std::min(from.X, to.X) >= width && std::min(from.Y, to.Y) >= width;
}

// The pixels the stroker paints for a wide line from the origin to `vector`.
TStamp TLineStamps::Render(TPoint vector, int width)
{
    const int margin = width + 2;
    // The origin moves right or down for a negative step: (-5, 3) at width 2 has margin 4, origin
    // (9, 4) and a 14 x 12 buffer.
    const TPoint origin{margin + std::max(0, -vector.X), margin + std::max(0, -vector.Y)};
    TRasterBuffer buffer(std::abs(vector.X) + 2 * margin + 1, std::abs(vector.Y) + 2 * margin + 1, Blank);
    const TRaster &raster = buffer.Raster();
    stroke_(raster, origin, {origin.X + vector.X, origin.Y + vector.Y}, width);
    ++stroked_;
    TStamp stamp;
    for (int y = 0; y < raster.Height; ++y) {
        const TPixel *row = raster.Row(y);
        for (int x = 0; x < raster.Width; ++x) {
            if (row[x] == Blank)
                continue;
            int right = x;
            while (right + 1 < raster.Width && row[right + 1] != Blank)
                ++right;
            stamp.push_back({y - origin.Y, x - origin.X, right - origin.X});
            x = right;
        }
    }
    return stamp;
}

const TStamp &TLineStamps::StampFor(TPoint vector, int width)
{
    // Fits bounds each step to -4096..4096, so the shifted values 0..8192 stay within their 16
    // bits and distinct shapes get distinct keys.
    const std::uint64_t key = std::uint64_t(width) << 32 | std::uint64_t(vector.X + MaxStampLength) << 16
        | std::uint64_t(vector.Y + MaxStampLength);
    auto found = stamps_.find(key);
    if (found == stamps_.end()) {
        // Clearing comes before the insertion, so the reference returned stays valid until a later
        // call clears the map.
        if (stamps_.size() >= MaxStamps)
            stamps_.clear();
        found = stamps_.emplace(key, Render(vector, width)).first;
    }
    return found->second;
}

void TLineStamps::Stamp(const TRaster &raster, TPoint from, TPoint to, int width, TPixel color)
{
    for (const TStampRun &run : StampFor({to.X - from.X, to.Y - from.Y}, width)) {
        const int row = from.Y + run.Y;
        const int left = from.X + run.Left;
        const int right = std::min(raster.Width - 1, from.X + run.Right);
        if (row >= raster.Height || left > right)
            continue;
        TPixel *line = raster.Row(row);
        std::fill(line + left, line + right + 1, color);
    }
}
