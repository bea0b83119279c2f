// SPDX-License-Identifier: MIT
// A fixed set of lines and a fingerprint of the pixels drawn for them. The Qt test takes
// it of QPainter's lines, the core test of LineDrawing's on every platform (Windows under
// wine, ARM under qemu); both must come to QPainterFingerprint, which ties every build's
// lines to QPainter's on Linux.
#pragma once

#include "Raster.h"
#include "Spectrum.h"
#include "StoredMainWindow.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <tuple>
#include <vector>

namespace LineCases {

// What tst_linedrawing measures of QPainter's lines (its fingerprint test prints it).
const std::uint64_t QPainterFingerprint = 0xa0139d0c6a159b58u;

const TPixel White = 0xffffffffu;

struct Line
{
    TPoint From, To;
    int Width;
};

// Lines drawn one after another on a raster of one size.
struct Group
{
    int RasterWidth, RasterHeight;
    std::vector<Line> Lines;
};

// Where a line can have drawn, on the raster.
inline TRect Reach(const Line &line, const TRaster &raster)
{
    const int margin = line.Width / 2 + 2;
    const int left = std::min(line.From.X, line.To.X) - margin;
    const int top = std::min(line.From.Y, line.To.Y) - margin;
    const int right = std::max(line.From.X, line.To.X) + margin + 1;
    const int bottom = std::max(line.From.Y, line.To.Y) + margin + 1;
    return Intersected({left, top, right - left, bottom - top}, raster.Bounds());
}

// Every distinct line of the curves for 300..2000 K, where the plot draws it.
inline Group ProgramLines(int width)
{
    const TRect plot = StoredPlot();
    Group curves{plot.Width, plot.Height, {}};
    std::set<std::tuple<int, int, int, int>> seen;
    for (int kelvin = 300; kelvin <= 2000; ++kelvin) {
        const std::vector<PlotPoint> points = SpectrumPolyline(float(kelvin), curves.RasterHeight);
        for (std::size_t i = 1; i < points.size(); ++i) {
            const PlotPoint a = points[i - 1], b = points[i];
            if (seen.insert({a.x(), a.y(), b.x(), b.y()}).second)
                curves.Lines.push_back({{a.x(), a.y()}, {b.x(), b.y()}, width});
        }
    }
    return curves;
}

inline std::vector<Group> Groups()
{
    // The curve's pen.
    std::vector<Group> groups{ProgramLines(3)};
    // Every vector up to 12 pixels along either axis, at every width the stamps take.
    for (int width = 1; width <= 64; ++width) {
        const int margin = 12 + width;
        Group vectors{2 * margin + 1, 2 * margin + 1, {}};
        for (int dy = -12; dy <= 12; ++dy)
            for (int dx = -12; dx <= 12; ++dx)
                vectors.Lines.push_back({{margin, margin}, {margin + dx, margin + dy}, width});
        groups.push_back(vectors);
    }
    // Short lines round the corners and along the sides of a small raster, and from far.
    for (int width : {1, 2, 3, 5, 12}) {
        Group edges{24, 18, {}};
        const int band = width / 2 + 3;
        for (int y = -band; y < edges.RasterHeight + band; ++y)
            for (int x = -band; x < edges.RasterWidth + band; ++x)
                if (x < band || y < band || x >= edges.RasterWidth - band || y >= edges.RasterHeight - band)
                    for (const TPoint v : {TPoint{5, 2}, TPoint{-3, 6}, TPoint{-7, -7}, TPoint{0, -4}, TPoint{6, 0}})
                        edges.Lines.push_back({{x, y}, {x + v.X, y + v.Y}, width});
        for (int far : {-30000, -45, 60, 20000})
            for (int y : {-9, 7, 25})
                edges.Lines.push_back({{far, y}, {11, 40 - y}, width});
        groups.push_back(edges);
    }
    return groups;
}

// FNV-1a over each line's drawn pixels (their places, row by row, within its reach).
class Fingerprint
{
public:
    // Takes in the line's pixels and blanks them for the next line.
    void Add(const TRaster &raster, const Line &line)
    {
        const TRect reach = Reach(line, raster);
        Mix(0xffffffffu);
        for (int y = reach.Top; y < reach.Bottom(); ++y) {
            TPixel *row = raster.Row(y);
            for (int x = reach.Left; x < reach.Right(); ++x)
                if (!SameColor(row[x], White)) {
                    Mix(std::uint32_t(x) << 16 ^ std::uint32_t(y));
                    row[x] = White;
                }
        }
    }

    std::uint64_t Value() const { return hash_; }

private:
    void Mix(std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i) {
            hash_ ^= (value >> (8 * i)) & 0xffu;
            hash_ *= 0x100000001b3u;
        }
    }

    std::uint64_t hash_ = 0xcbf29ce484222325u;
};

} // namespace LineCases
