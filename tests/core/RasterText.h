// SPDX-License-Identifier: MIT
// Small rasters drawn as text, a character a pixel: '.' white, '#' black, 'o' the fill
// colour, 'b' blue; '?' any other colour.
#pragma once

#include "Raster.h"

#include <doctest/doctest.h>

#include <string>
#include <vector>

namespace RasterText {

const TPixel White = 0xffffffffu;
const TPixel Black = 0xff000000u;
const TPixel Filled = 0xff5b99f7u;
const TPixel Blue = 0xff0000ffu;

// `padding` pixels more per row than shown, so that a raster's stride is kept apart
// from its width.
inline TRasterBuffer FromText(const std::vector<std::string> &rows, int padding = 0)
{
    const int width = int(rows.front().size());
    TRasterBuffer whole(width + padding, int(rows.size()), Blue);
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < width; ++x) {
            const char c = rows[std::size_t(y)][std::size_t(x)];
            whole.Raster().Row(y)[x] = c == '#' ? Black : c == 'o' ? Filled : c == 'b' ? Blue : White;
        }
    return whole;
}

// The first `width` columns of the raster (all of them when -1).
inline std::vector<std::string> ToText(const TRaster &raster, int width = -1)
{
    std::vector<std::string> rows;
    for (int y = 0; y < raster.Height; ++y) {
        std::string row;
        for (int x = 0; x < (width < 0 ? raster.Width : width); ++x) {
            const TPixel p = raster.Row(y)[x] | 0xff000000u;
            row += p == Black ? '#' : p == Filled ? 'o' : p == White ? '.' : p == Blue ? 'b' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// Rows one a line, as doctest shows a failed comparison.
inline std::string Joined(const std::vector<std::string> &rows)
{
    std::string text;
    for (const std::string &row : rows)
        text += '\n' + row;
    return text;
}

// Only the first `width` columns, as a raster of its own: the rest lies beyond its rows.
inline TRaster Narrowed(TRaster raster, int width)
{
    raster.Width = width;
    return raster;
}

} // namespace RasterText

namespace doctest {
template <> struct StringMaker<TRect>
{
    static String convert(const TRect &r)
    {
        return ("{" + std::to_string(r.Left) + ", " + std::to_string(r.Top) + ", " + std::to_string(r.Width) + "x"
            + std::to_string(r.Height) + "}")
            .c_str();
    }
};
} // namespace doctest
