// SPDX-License-Identifier: MIT
// The stored layouts' data: options combined, the tab order taken from the rows, and
// pictures told apart by their paths.
#include "LayoutTable.h"

#include <doctest/doctest.h>

#include <string>
#include <vector>

namespace {

// Only the place in the tab order matters to these tests; the other fields are fixed fillers.
ControlRow RowInTabOrder(const char *name, int tabOrder)
{
    return {name, ControlKind::Button, 0, 0, 10, 10, "", FontSpec(), coNone, "", tabOrder, nullptr};
}

} // namespace

TEST_CASE("layout table: options")
{
    struct Row
    {
        const char *name;
        ControlOptions options;
        // The flags expected of the combined options. The last is for coNone, which must test true
        // only when no option is set, not as a part of every combination.
        bool transparent, rightAligned, autoSize, handCursor, none;
    };
    const Row rows[] = {
        {"none", coNone, false, false, false, false, true},
        {"one", coTransparent, true, false, false, false, false},
        {"two", coAutoSize | coHandCursor, false, false, true, true, false},
        {"three", coTransparent | coRightAligned | coHandCursor, true, true, false, true, false},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        CHECK(row.options.testFlag(coTransparent) == row.transparent);
        CHECK(row.options.testFlag(coRightAligned) == row.rightAligned);
        CHECK(row.options.testFlag(coAutoSize) == row.autoSize);
        CHECK(row.options.testFlag(coHandCursor) == row.handCursor);
        CHECK(row.options.testFlag(coNone) == row.none);
    }
}

TEST_CASE("layout table: tab order")
{
    struct Row
    {
        const char *name;
        std::vector<int> places; // each row's place in the tab order, -1 for none
        std::vector<int> order;  // the rows' indexes in tab order
    };
    // Places only rank the rows, they need not be consecutive: {7, -1, 3, 12} gives row 2 (3), row
    // 0 (7), row 3 (12), and row 1 is left out. When two rows share a place the later one keeps
    // it: in {1, 0, 1} row 0 drops out.
    const Row rows[] = {
        {"no rows", {}, {}},
        {"in row order", {0, 1, 2}, {0, 1, 2}},
        {"in another order", {2, 0, 1}, {1, 2, 0}},
        {"gaps between places", {7, -1, 3, 12}, {2, 0, 3}},
        {"none take the focus", {-1, -1}, {}},
        {"the later of two at one place", {1, 0, 1}, {1, 2}},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        std::vector<ControlRow> controls;
        for (const int place : row.places)
            controls.push_back(RowInTabOrder("control", place));
        // The result holds indexes into the rows, not their places. The count goes with the
        // pointer because an empty table has no row to point at.
        CHECK(TabOrder(controls.data(), int(controls.size())) == row.order);
    }
}

TEST_CASE("layout table: picture formats")
{
    struct Row
    {
        const char *path;
        PictureFormat format;
    };
    // The format comes from the path's ending, dot included and in either case: "jpg" without a
    // dot is Other, and in ".jpg.png" only the last ending counts. The longer ".jpeg" is not taken
    // for a Jpeg.
    const Row rows[] = {
        {":/heading.jpg", PictureFormat::Jpeg},
        {":/HEADING.JPG", PictureFormat::Jpeg},
        {"a.JpG", PictureFormat::Jpeg},
        {":/closebox.bmp", PictureFormat::Bitmap},
        {"closebox.BMP", PictureFormat::Bitmap},
        {"picture.png", PictureFormat::Other},
        {"picture.jpeg", PictureFormat::Other},
        {"jpg", PictureFormat::Other},
        {".jpg.png", PictureFormat::Other},
        {"", PictureFormat::Other},
    };
    for (const Row &row : rows) {
        CAPTURE(row.path);
        CHECK(PictureFormatOf(row.path) == row.format);
    }
}
