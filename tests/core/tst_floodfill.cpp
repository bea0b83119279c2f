// SPDX-License-Identifier: MIT
// Flood fill on small pictures drawn as text (RasterText.h).
#include "FloodFill.h"
#include "RasterText.h"
#include "StoredMainWindow.h"

#include <doctest/doctest.h>

#include <string>
#include <vector>

using namespace RasterText;

namespace {

// One row of the shapes test: a picture, where and how to fill it, and what the fill must leave
// behind and return.
struct Shape
{
    const char *name;
    std::vector<std::string> before;
    TPoint seed;
    FillMode mode;
    std::vector<std::string> after;
    // Left, top, width and height, not right and bottom: {2, 2, 2, 2} covers columns 2 and 3 of
    // rows 2 and 3. It stays {} where the seed starts no fill.
    TRect touched;
};

const FillMode Surface = FillMode::Surface;
const FillMode Border = FillMode::Border;

// Seeds are {x, y} from 0, so {3, 2} is the last pixel of a 4x3 picture and {3, 0} lies just
// outside a 3 wide one. In the first border row the seed already has the fill colour: the picture
// stays the same, yet its pixel is reported as touched.
const Shape Shapes[] = {
    {"closed box: inside only", {"......", ".####.", ".#..#.", ".#..#.", ".####.", "......"}, {2, 2}, Surface,
        {"......", ".####.", ".#oo#.", ".#oo#.", ".####.", "......"}, {2, 2, 2, 2}},
    {"leaking box: a gap lets it out", {"......", ".####.", ".#..#.", ".#....", ".####.", "......"}, {2, 2}, Surface,
        {"oooooo", "o####o", "o#oo#o", "o#oooo", "o####o", "oooooo"}, {0, 0, 6, 6}},
    {"diagonal gap does not leak (4-connected)", {".#...", "#.#..", ".#...", "....."}, {1, 1}, Surface,
        {".#...", "#o#..", ".#...", "....."}, {1, 1, 1, 1}},
    {"area touching the border", {"..#...", "..#...", "###...", "......"}, {0, 0}, Surface,
        {"oo#...", "oo#...", "###...", "......"}, {0, 0, 2, 2}},
    {"whole raster", {"....", "....", "...."}, {3, 2}, Surface, {"oooo", "oooo", "oooo"}, {0, 0, 4, 3}},
    {"concave area reached around corners", {".....", ".###.", ".#.#.", ".#.#.", "....."}, {2, 2}, Surface,
        {"ooooo", "o###o", "o#o#o", "o#o#o", "ooooo"}, {0, 0, 5, 5}},
    {"seed on another colour: nothing", {"...", ".#.", "..."}, {1, 1}, Surface, {"...", ".#.", "..."}, {}},
    {"seed outside: nothing", {"...", "..."}, {3, 0}, Surface, {"...", "..."}, {}},
    {"border mode fills up to the border colour", {".....", ".###.", ".#o#.", ".###.", "....."}, {2, 2}, Border,
        {".....", ".###.", ".#o#.", ".###.", "....."}, {2, 2, 1, 1}},
    {"border mode crosses other colours", {"#####", "#.o.#", "#o.o#", "#####"}, {1, 1}, Border,
        {"#####", "#ooo#", "#ooo#", "#####"}, {1, 1, 3, 2}},
};

} // namespace

// Each shape also on a raster whose rows are longer than its width (a toolkit's padded
// rows): the fill stays within the width.
TEST_CASE("flood fill: shapes")
{
    for (const Shape &shape : Shapes) {
        for (const int padding : {0, 3}) {
            CAPTURE(shape.name);
            CAPTURE(padding);
            TRasterBuffer buffer = FromText(shape.before, padding);
            const int width = int(shape.before.front().size());
            const TRaster raster = Narrowed(buffer.Raster(), width);
            // The target's meaning turns with the mode: for Surface it is the colour to be
            // replaced, for Border the colour that stops the fill, with other colours overwritten
            // on the way.
            const TPixel target = shape.mode == FillMode::Surface ? White : Black;
            const TRect touched = FloodFill(raster, shape.seed, target, shape.mode, Filled);
            CHECK(Joined(ToText(raster)) == Joined(shape.after));
            CHECK(touched == shape.touched);
            // Read through the whole buffer, not the narrowed raster, to see the padding that
            // FromText made blue. Without padding the compared tails are empty.
            const std::vector<std::string> padded = ToText(buffer.Raster());
            for (const std::string &row : padded)
                CHECK(row.substr(std::size_t(width)) == std::string(std::size_t(padding), 'b'));
        }
    }
}

TEST_CASE("flood fill: filling with the same colour ends")
{
    // Filling white with white, as the plot's fresh raster is prepared, changes nothing and returns.
    const TRect plot = StoredPlot();
    TRasterBuffer buffer(plot.Width, plot.Height, White);
    // A filled pixel still has the target colour here, so a fill that knew its visited pixels by
    // colour alone would never finish.
    const TRect touched = FloodFill(buffer.Raster(), {1, 1}, White, FillMode::Surface, White);
    CHECK(OnlyColor(buffer.Raster(), White));
    // The whole raster counts as touched although no pixel changed colour.
    CHECK(touched == TRect{0, 0, plot.Width, plot.Height});
}

TEST_CASE("flood fill: a large area needs no deep stack")
{
    // A serpentine corridor, one pixel wide, is the worst case for a recursive fill.
    const int size = 1001;
    TRasterBuffer buffer(size, size, White);
    const TRaster &raster = buffer.Raster();
    for (int y = 1; y < size; y += 2) {
        for (int x = 0; x < size; ++x)
            raster.Row(y)[x] = Black;
        // Openings alternate between the sides: row 1 opens at the right, row 3 at the left, so
        // each corridor row must be crossed from end to end to reach the next.
        raster.Row(y)[(y / 2) % 2 ? 0 : size - 1] = White; // the turn
    }
    FloodFill(raster, {0, 0}, White, FillMode::Surface, Filled);
    // The size is odd, so the last row, 1000, is a corridor. It is entered at the left through row
    // 999, which makes this corner the far end of the path.
    CHECK((raster.Row(size - 1)[size - 1] | 0xff000000u) == Filled);
    CHECK((raster.Row(size / 2)[size / 2] | 0xff000000u) == ((size / 2) % 2 ? Black : Filled));
}
