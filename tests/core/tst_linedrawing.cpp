// SPDX-License-Identifier: MIT
// Lines drawn without a toolkit: the pixels QPainter draws on Linux (through the
// fingerprint that tst_linedrawing takes of QPainter's), clipped to the raster, the same
// shape wherever the stamps take it from, and the stamps built on it.
#include "LineCases.h"
#include "LineDrawing.h"
#include "LineStamps.h"
#include "RasterText.h"

#include <doctest/doctest.h>

#include <limits>
#include <string>
#include <vector>

using namespace RasterText;

namespace {

// The line alone on a blank raster, as text.
std::string Drawn(int width, int height, TPoint from, TPoint to, int penWidth)
{
    TRasterBuffer buffer(width, height, White);
    DrawLine(buffer.Raster(), from, to, penWidth, Black);
    return Joined(ToText(buffer.Raster()));
}

} // namespace

TEST_CASE("line drawing: QPainter's pixels for the program's curves, every short vector and the edges")
{
    LineCases::Fingerprint fingerprint;
    for (const LineCases::Group &group : LineCases::Groups()) {
        TRasterBuffer buffer(group.RasterWidth, group.RasterHeight, White);
        for (const LineCases::Line &line : group.Lines) {
            DrawLine(buffer.Raster(), line.From, line.To, line.Width, Black);
            fingerprint.Add(buffer.Raster(), line);
        }
        CHECK(OnlyColor(buffer.Raster(), White));
    }
    CHECK(fingerprint.Value() == LineCases::QPainterFingerprint);
}

// As QPainter draws them (measured): a thin line leaves out the end that lies further
// along its major axis, a wide pen's dot is nothing, and round ends come out lopsided.
TEST_CASE("line drawing: shapes")
{
    struct Row
    {
        std::string name;
        TPoint from, to;
        int width;
        std::vector<std::string> picture;
    };
    const Row rows[] = {
        {"thin, to the right", {1, 1}, {5, 3}, 1, {".......", ".##....", "...##..", ".......", "......."}},
        {"thin, to the left", {5, 3}, {1, 1}, 1, {".......", ".##....", "...##..", ".......", "......."}},
        {"thin dot", {3, 2}, {3, 2}, 1, {".......", ".......", "...#...", ".......", "......."}},
        {"wide dot", {3, 2}, {3, 2}, 3, {".......", ".......", ".......", ".......", "......."}},
        {"width 2, across", {1, 1}, {5, 1}, 2, {"######.", "######.", ".......", ".......", "......."}},
        {"width 3, across", {1, 2}, {5, 2}, 3, {".......", "######.", "######.", ".####..", "......."}},
        {"width 3, down", {3, 1}, {3, 3}, 3, {"..##...", "..###..", "..###..", "..##...", "......."}},
        {"width 3, slanted", {1, 1}, {5, 3}, 3, {"###....", "#####..", ".#####.", "...###.", "......."}},
        {"width 5, slanted", {1, 1}, {5, 3}, 5, {"######.", "#######", "#######", "#######", "..#####"}},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        CHECK(Drawn(7, 5, row.from, row.to, row.width) == Joined(row.picture));
    }
}

TEST_CASE("line drawing: nothing beyond the raster is touched")
{
    // The raster lies inside a larger one of another colour, which must stay as it is;
    // some lines come from as far as an int reaches.
    const int pad = 40;
    for (int width : {1, 2, 3, 5, 17, 64}) {
        CAPTURE(width);
        TRasterBuffer whole(30 + 2 * pad, 20 + 2 * pad, Blue);
        const TRaster outer = whole.Raster();
        const TRaster inner{outer.Row(pad) + pad, 30, 20, outer.Stride};
        Fill(inner, inner.Bounds(), White);
        for (int y = -12; y <= 32; y += 4)
            for (int x = -12; x <= 42; x += 6)
                for (const TPoint to :
                    {TPoint{-30, 10}, TPoint{15, -25}, TPoint{60, 9}, TPoint{14, 50}, TPoint{x + 1, y},
                        TPoint{-x, std::numeric_limits<int>::max()}, TPoint{std::numeric_limits<int>::min(), y}})
                    DrawLine(inner, {x, y}, to, width, Black);
        int outside = 0;
        for (int y = 0; y < outer.Height; ++y)
            for (int x = 0; x < outer.Width; ++x)
                if (!inner.Bounds().Contains({x - pad, y - pad}) && outer.Row(y)[x] != Blue)
                    ++outside;
        CHECK(outside == 0);
        CHECK(!OnlyColor(inner, White));
    }
}

TEST_CASE("line drawing: a line's shape is the same wherever its outline stays at positive coordinates")
{
    // What the stamps rely on: a shape drawn in one place fits in another.
    for (int width : {1, 2, 3, 4, 7, 64}) {
        for (const TPoint v : {TPoint{9, 2}, TPoint{-4, 11}, TPoint{-13, -6}, TPoint{3, -1}, TPoint{0, 0}}) {
            CAPTURE(width);
            CAPTURE(v.X);
            CAPTURE(v.Y);
            const int size = 2 * width + 40;
            const TPoint base{width + 14, width + 14};
            TRasterBuffer here(size, size, White);
            DrawLine(here.Raster(), base, {base.X + v.X, base.Y + v.Y}, width, Black);
            for (const TPoint shift : {TPoint{1, 0}, TPoint{0, 3}, TPoint{517, 1029}}) {
                TRasterBuffer there(size + shift.X, size + shift.Y, White);
                const TPoint from{base.X + shift.X, base.Y + shift.Y};
                DrawLine(there.Raster(), from, {from.X + v.X, from.Y + v.Y}, width, Black);
                const TRaster moved{there.Raster().Row(shift.Y) + shift.X, size, size, there.Raster().Stride};
                CHECK(Joined(ToText(moved)) == Joined(ToText(here.Raster())));
            }
        }
    }
}

TEST_CASE("line drawing: stamps stroked by it draw what it draws")
{
    TLineStamps stamps(OwnLineStroker());
    for (int width : {2, 3, 6}) {
        for (const TPoint to : {TPoint{31, 12}, TPoint{8, 30}, TPoint{20, 20}, TPoint{12, 9}}) {
            CAPTURE(width);
            const TPoint from{12, 9};
            REQUIRE(TLineStamps::Fits(from, to, width));
            TRasterBuffer stamped(36, 34, White);
            TRasterBuffer drawn(36, 34, White);
            stamps.Stamp(stamped.Raster(), from, to, width, Black);
            DrawLine(drawn.Raster(), from, to, width, Black);
            CHECK(Joined(ToText(stamped.Raster())) == Joined(ToText(drawn.Raster())));
        }
    }
}
