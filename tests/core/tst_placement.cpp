// SPDX-License-Identifier: MIT
// Where a centred window goes: on the screen's centre, on the work area's where panels
// are in the way, its top right corner on a work area too small for it, and to the pixel
// where the room left over is odd. Every expected place is worked out by hand from the
// room on either side, not from the rule's formulas.
#include "Placement.h"

#include <doctest/doctest.h>

TEST_CASE("placement: a window centred on its monitor")
{
    struct Row
    {
        const char *name;
        TRect screen, workArea;
        int width, height;
        int left, top; // the expected place
        bool undoMoves;
    };
    const Row rows[] = {
        // 1280x1024 leaves 480x424: 240 and 212 on either side.
        {"the screen is the work area", {0, 0, 1280, 1024}, {0, 0, 1280, 1024}, 800, 600, 240, 212, false},
        // Rows 212-811 lie below the panel: the screen's centre is kept.
        {"a panel at the top, clear of the window", {0, 0, 1280, 1024}, {0, 30, 1280, 994}, 800, 600, 240, 212, false},
        // Centred on the screen the window would start at row 20, under the panel; the
        // work area's rows 30-639 leave 10 rows, 5 above.
        {"a panel at the top, in the way", {0, 0, 1024, 640}, {0, 30, 1024, 610}, 800, 600, 112, 35, false},
        // Rows 20-619 would reach into the panel from row 610: 5 rows above in rows 0-609.
        {"a panel at the bottom, in the way", {0, 0, 1024, 640}, {0, 0, 1024, 610}, 800, 600, 112, 5, false},
        {"a narrow panel at the left, clear of the window", {0, 0, 1024, 640}, {64, 0, 960, 640}, 800, 600, 112, 20,
            false},
        // Columns 150-1023 leave 74: 37 either side.
        {"a wide panel at the left, in the way", {0, 0, 1024, 640}, {150, 0, 874, 640}, 800, 600, 187, 20, false},
        {"exactly the work area's size", {0, 0, 800, 600}, {0, 0, 800, 600}, 800, 600, 0, 0, false},
        // One row too many: the top row stays on the screen, the bottom one is cut off.
        {"one row taller than the work area", {0, 0, 800, 600}, {0, 0, 800, 600}, 800, 601, 0, 0, true},
        // The right edge on the screen's (640 - 800), the top on the screen's.
        {"640x480 with 800x600", {0, 0, 640, 480}, {0, 0, 640, 480}, 800, 600, -160, 0, true},
        // 320 columns too wide; 200 rows to spare, 100 above.
        {"portrait 480x800 with 800x600", {0, 0, 480, 800}, {0, 0, 480, 800}, 800, 600, -320, 100, true},
        // 170 rows to spare above the panel, 85 above.
        {"portrait 480x800 with a panel at the bottom", {0, 0, 480, 800}, {0, 0, 480, 770}, 800, 600, -320, 85, true},
        // 570 rows for 600: the top row on the work area's.
        {"a panel at the bottom, the work area shorter than the window", {0, 0, 1024, 600}, {0, 0, 1024, 570}, 800, 600,
            112, 0, true},
        {"a panel at the top, the work area shorter than the window", {0, 0, 1024, 600}, {0, 30, 1024, 570}, 800, 600,
            112, 30, true},
        // A second monitor right of a 1280-pixel one: 560 either side of columns 1280-3199.
        {"a second monitor right of the first", {1280, 0, 1920, 1080}, {1280, 0, 1920, 1080}, 800, 600, 1840, 240,
            false},
        {"a second monitor below and right, with a panel clear of the window", {1920, 200, 1280, 1024},
            {1920, 200, 1280, 994}, 800, 600, 2160, 412, false},
        {"a second monitor with a panel in the way", {1280, 0, 1024, 640}, {1280, 30, 1024, 610}, 800, 600, 1392, 35,
            false},
        // 1120 columns to spare, 560 either side, would put it at -1360: Qt's centre of
        // columns -1920 to -1 is -960, the right one of the middle two, and the window
        // starts 399 columns before it.
        {"a monitor left of the first, at negative columns", {-1920, 0, 1920, 1080}, {-1920, 0, 1920, 1080}, 800, 600,
            -1359, 240, false},
        // Odd room: 479 columns and 423 rows; the odd one after the window on an even
        // screen, before it on an odd one.
        {"an odd-sized window on an even screen", {0, 0, 1280, 1024}, {0, 0, 1280, 1024}, 801, 601, 239, 211, false},
        {"an even-sized window on an odd screen", {0, 0, 1025, 769}, {0, 0, 1025, 769}, 800, 600, 113, 85, false},
        {"an odd-sized window on an odd screen", {0, 0, 1025, 769}, {0, 0, 1025, 769}, 801, 601, 112, 84, false},
        // Rows 25-639 leave 15, the odd one above: 8 above.
        {"a panel of odd height in the way", {0, 0, 1024, 640}, {0, 25, 1024, 615}, 800, 600, 112, 33, false},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        const TCentredPlace place = PlaceCentred(row.screen, row.workArea, row.width, row.height);
        CHECK(place.TopLeft.X == row.left);
        CHECK(place.TopLeft.Y == row.top);
        CHECK(place.UndoMoves == row.undoMoves);
    }
}
