// SPDX-License-Identifier: MIT
// Stored colours as pixels; the raster itself: rectangles filled and clipped, one colour told apart from the rest,
// and the copy a transparent image shows.
#include "Colors.h"
#include "RasterText.h"

#include <doctest/doctest.h>

#include <string>
#include <vector>

using namespace RasterText;

// United and Intersected are run in both argument orders, so a result that depends on which
// rectangle comes first fails here.
TEST_CASE("raster: rectangles")
{
    struct Row
    {
        const char *name;
        TRect a, b, united, intersected;
    };
    // Rectangles are left, top, width, height. In the first row both right edges and bottoms are
    // compared: 0+4 against 2+4 gives 6, and 0+4 against 1+5 gives 6, hence a 6x6 union; the
    // overlap is columns 2-3 and rows 1-3. Without overlap the result must equal a default TRect,
    // even where the edges touch. An empty rectangle's position must not stretch the union: {3, 3,
    // 0, 5} would otherwise pull it down to row 8.
    const Row rows[] = {
        {"overlapping", {0, 0, 4, 4}, {2, 1, 4, 5}, {0, 0, 6, 6}, {2, 1, 2, 3}},
        {"apart", {0, 0, 2, 2}, {5, 5, 1, 1}, {0, 0, 6, 6}, {}},
        {"touching edges do not overlap", {0, 0, 2, 2}, {2, 0, 2, 2}, {0, 0, 4, 2}, {}},
        {"an empty one adds nothing", {3, 3, 0, 5}, {1, 1, 2, 2}, {1, 1, 2, 2}, {}},
        {"inside", {0, 0, 10, 10}, {2, 3, 4, 5}, {0, 0, 10, 10}, {2, 3, 4, 5}},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        CHECK(United(row.a, row.b) == row.united);
        CHECK(United(row.b, row.a) == row.united);
        CHECK(Intersected(row.a, row.b) == row.intersected);
        CHECK(Intersected(row.b, row.a) == row.intersected);
    }
    // The far edges are exclusive: columns 1-3 and rows 2-5 are inside, so (3, 5) is the last
    // pixel and column 4 or row 6 is already out.
    CHECK(TRect{1, 2, 3, 4}.Contains({3, 5}));
    CHECK_FALSE(TRect{1, 2, 3, 4}.Contains({4, 5}));
    CHECK_FALSE(TRect{1, 2, 3, 4}.Contains({3, 6}));
    CHECK_FALSE(TRect{1, 2, 3, 4}.Contains({0, 2}));
}

TEST_CASE("raster: a buffer's rows")
{
    TRasterBuffer buffer(3, 2, White);
    const TRaster &raster = buffer.Raster();
    CHECK(raster.Width == 3);
    CHECK(raster.Height == 2);
    CHECK(raster.Stride == 3);
    // Stride counts pixels, not bytes: row 1 starts three pixels after Bits.
    CHECK(raster.Row(1) == raster.Bits + 3);
    CHECK(Joined(ToText(raster)) == Joined({"...", "..."}));
}

TEST_CASE("raster: fill, clipped to the raster and its width")
{
    struct Row
    {
        const char *name;
        TRect rect;
        std::vector<std::string> after;
    };
    // Clipping on the left or top must shorten the rectangle as well as move its start: {-2, -3,
    // 4, 5} ends before column 2 and row 2, leaving a 2x2 corner.
    const Row rows[] = {
        {"inside", {1, 1, 2, 2}, {".....", ".oo..", ".oo..", "....."}},
        {"whole", {0, 0, 5, 4}, {"ooooo", "ooooo", "ooooo", "ooooo"}},
        {"over the right and bottom edges", {3, 2, 10, 10}, {".....", ".....", "...oo", "...oo"}},
        {"over the left and top edges", {-2, -3, 4, 5}, {"oo...", "oo...", ".....", "....."}},
        {"empty", {1, 1, 0, 3}, {".....", ".....", ".....", "....."}},
        {"outside", {6, 0, 2, 2}, {".....", ".....", ".....", "....."}},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        // Two extra columns follow the five of the picture. Narrowed hides them from Fill, so a
        // fill that clips to the stride instead of the width would overwrite them.
        TRasterBuffer buffer = FromText({".....", ".....", ".....", "....."}, 2);
        Fill(Narrowed(buffer.Raster(), 5), row.rect, Filled);
        CHECK(Joined(ToText(buffer.Raster(), 5)) == Joined(row.after));
        // Read at full width, columns 5 and 6 must still be blue after the fill.
        for (const std::string &padding : ToText(buffer.Raster()))
            CHECK(padding.substr(5) == "bb");
    }
}

TEST_CASE("raster: only one colour")
{
    struct Row
    {
        const char *name;
        std::vector<std::string> picture;
        TPixel color;
        bool only;
    };
    const Row rows[] = {
        {"all white", {"...", "..."}, White, true},
        {"one black pixel last", {"...", "..#"}, White, false},
        {"one black pixel first", {"#..", "..."}, White, false},
        {"all black, asked for white", {"##", "##"}, White, false},
        {"the top byte does not count", {"...", "..."}, 0x00ffffffu, true},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        // The padding beyond the width is blue, and not looked at.
        TRasterBuffer buffer = FromText(row.picture, 1);
        CHECK(OnlyColor(Narrowed(buffer.Raster(), int(row.picture.front().size())), row.color) == row.only);
    }
    // The reverse of the table's last row: here the stored pixels lack the top byte, not the
    // colour asked for.
    TRasterBuffer transparentWhite(2, 2, 0x00ffffffu);
    CHECK(OnlyColor(transparentWhite.Raster(), White));
}

TEST_CASE("raster: the key colour made clear")
{
    TRasterBuffer from = FromText({"..#.", ".#o.", "...."});
    from.Raster().Row(2)[3] = 0x00ffffffu; // white, whatever the top byte says
    // A value unlike any expected copy result, so pixels the copy must leave alone can be
    // recognised.
    TRasterBuffer to(4, 3, 0x12345678u);
    // The rectangle covers columns 1-3 of all three rows; column 0 must keep its old value. Key
    // pixels become 0, the others keep their colour and place.
    CopyKeyedClear(from.Raster(), to.Raster(), {1, 0, 3, 3}, White);
    const std::vector<TPixel> expected[] = {
        {0x12345678u, 0u, Black, 0u},
        {0x12345678u, Black, Filled, 0u},
        {0x12345678u, 0u, 0u, 0u},
    };
    for (int y = 0; y < 3; ++y) {
        CAPTURE(y);
        CHECK(std::vector<TPixel>(to.Raster().Row(y), to.Raster().Row(y) + 4) == expected[y]);
    }
    // Other pixels come out opaque, whatever their top byte.
    from.Raster().Row(0)[0] = 0x00000000u;
    // This pixel lay outside the first copy and still held 0x12345678, so Black can only come from
    // this call.
    CopyKeyedClear(from.Raster(), to.Raster(), {0, 0, 1, 1}, White);
    CHECK(to.Raster().Row(0)[0] == Black);
}

// Stored with red in the low byte, drawn with blue there.
TEST_CASE("raster: stored colours as pixels")
{
    struct Row
    {
        const char *name;
        TColor color;
        TColor stored;
        TPixel pixel;
    };
    // Mixed has three different bytes, so a misplaced channel shows: 0x12, 0x34, 0x56 is stored as
    // 0x563412, and PixelOf swaps the outer two and sets the top byte, giving 0xff123456. The
    // greys would pass even without the swap.
    const Row rows[] = {
        {"black", clBlack, 0x000000u, 0xff000000u},
        {"white", clWhite, 0xffffffu, 0xffffffffu},
        {"button face", clBtnFace, 0xf0f0f0u, 0xfff0f0f0u},
        {"red", RGBColor(255, 0, 0), 0x0000ffu, 0xffff0000u},
        {"green", RGBColor(0, 255, 0), 0x00ff00u, 0xff00ff00u},
        {"blue", RGBColor(0, 0, 255), 0xff0000u, 0xff0000ffu},
        {"mixed", RGBColor(0x12, 0x34, 0x56), 0x563412u, 0xff123456u},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        CHECK(row.color == row.stored);
        CHECK(PixelOf(row.color) == row.pixel);
    }
}
