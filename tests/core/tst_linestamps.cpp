// SPDX-License-Identifier: MIT
// Wide lines copied from stamps: a stamp puts down what the stroker drew, wherever the
// line lies, and each shape is stroked once.
#include "LineStamps.h"
#include "RasterText.h"

#include <doctest/doctest.h>

#include <string>
#include <vector>

using namespace RasterText;

namespace {

// A stand-in for a toolkit's stroke: a square blob of the pen's width at each end, so a
// long line's rows hold two runs with a gap between them.
void StrokeBlobs(const TRaster &raster, TPoint from, TPoint to, int width)
{
    // Rounds down, so an even width reaches one pixel further left and up: width 3 covers -1 to +1
    // round the end, width 4 covers -2 to +1.
    const int half = width / 2;
    for (const TPoint end : {from, to})
        Fill(raster, {end.X - half, end.Y - half, width, width}, Black);
}

struct Line
{
    const char *name;
    TPoint from, to;
    int width;
};

} // namespace

TEST_CASE("line stamps: a stamp is the stroke, wherever the line lies")
{
    // The raster below is 30x25, so its last column is 29 and its last row 24. The lines named
    // "over" an edge have an end whose blob is cut off or lies wholly outside, as at {34, 14}.
    const Line lines[] = {
        {"right and down", {5, 6}, {17, 9}, 3},
        {"left and up", {20, 20}, {8, 11}, 3},
        {"steep", {10, 4}, {12, 25}, 4},
        {"a dot", {12, 12}, {12, 12}, 5},
        {"over the right edge", {25, 10}, {34, 14}, 3},
        {"over the bottom edge", {10, 20}, {14, 29}, 3},
        {"over both", {26, 20}, {29, 27}, 5},
    };
    for (const Line &line : lines) {
        CAPTURE(line.name);
        // Stops the test if a row of the table is not a line that stamps can take, since the
        // comparison would then mean nothing.
        REQUIRE(TLineStamps::Fits(line.from, line.to, line.width));
        TRasterBuffer stamped(30, 25, White);
        TRasterBuffer stroked(30, 25, White);
        // New for each line, so that no shape is left over from an earlier one.
        TLineStamps stamps(StrokeBlobs);
        stamps.Stamp(stamped.Raster(), line.from, line.to, line.width, Black);
        StrokeBlobs(stroked.Raster(), line.from, line.to, line.width);
        CHECK(Joined(ToText(stamped.Raster())) == Joined(ToText(stroked.Raster())));
    }
}

TEST_CASE("line stamps: the pen's colour, and nothing else touched")
{
    TRasterBuffer buffer = FromText({"........", "........", "....#...", "........", "........"}, 2);
    TLineStamps stamps(StrokeBlobs);
    // The blobs cover columns 1 to 3 and 5 to 7 of rows 1 to 3. The black pixel in column 4 lies
    // in the gap and must survive, and the blue padding starts right after the second blob.
    // StrokeBlobs draws in black, so the fill colour in the result can only come from this call.
    stamps.Stamp(Narrowed(buffer.Raster(), 8), {2, 2}, {6, 2}, 3, Filled);
    CHECK(Joined(ToText(buffer.Raster()))
        == Joined({"........bb", ".ooo.ooobb", ".ooo#ooobb", ".ooo.ooobb", "........bb"}));
}

TEST_CASE("line stamps: each shape stroked once")
{
    TLineStamps stamps(StrokeBlobs);
    TRasterBuffer buffer(40, 40, White);
    stamps.Stamp(buffer.Raster(), {5, 5}, {9, 8}, 3, Black);
    stamps.Stamp(buffer.Raster(), {20, 20}, {24, 23}, 3, Filled); // the same shape elsewhere
    // Both lines run by (4, 3) at width 3; neither their place nor their colour asks for a new
    // stroke.
    CHECK(stamps.Stroked() == 1);
    stamps.Stamp(buffer.Raster(), {5, 5}, {9, 8}, 4, Black); // another width
    stamps.Stamp(buffer.Raster(), {9, 8}, {5, 5}, 3, Black); // the other way round
    // Two more strokes: the width is part of the shape, and so is the direction, (-4, -3) against
    // (4, 3).
    CHECK(stamps.Stroked() == 3);
}

TEST_CASE("line stamps: which lines fit")
{
    struct Row
    {
        const char *name;
        TPoint from, to;
        int width;
        bool fits;
    };
    // The limits, each tried on both sides: widths 2 to 64, at most 4096 pixels along an axis in
    // either direction, and both ends at least the pen's width from the left and top, so 3 passes
    // and 2 fails for width 3. No raster is given, so its right and bottom edges play no part.
    const Row rows[] = {
        {"thin", {10, 10}, {20, 20}, 1, false},
        {"width 2", {10, 10}, {20, 20}, 2, true},
        {"width 64", {70, 70}, {80, 80}, 64, true},
        {"width 65", {70, 70}, {80, 80}, 65, false},
        {"4096 across", {10, 10}, {4106, 10}, 3, true},
        {"4097 across", {10, 10}, {4107, 10}, 3, false},
        {"4096 back up", {10, 4106}, {10, 10}, 3, true},
        {"4097 back up", {10, 4107}, {10, 10}, 3, false},
        {"left of the pen's width", {2, 10}, {20, 20}, 3, false},
        {"at the pen's width", {3, 10}, {20, 3}, 3, true},
        {"above the pen's width, at the end", {20, 20}, {10, 2}, 3, false},
        {"negative", {-5, 10}, {20, 20}, 3, false},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        CHECK(TLineStamps::Fits(row.from, row.to, row.width) == row.fits);
    }
}
