// SPDX-License-Identifier: MIT
// Where a window centred on its monitor goes: the rule in pixels, free of any toolkit.
#pragma once

#include "Geometry.h"

struct TCentredPlace
{
    TPoint TopLeft; // where the frame's top left corner goes
    // Larger than the work area: some window managers (openbox) pull such a window back to
    // the top left corner, which would put the close box off the screen, so their moves
    // are to be undone.
    bool UndoMoves = false;
};

// A frame of width x height (both above 0) centred on the screen (a monitor, in desktop
// coordinates). Where that leaves part of it outside the work area (what the panels leave
// of the screen), it is centred on the work area instead, and where the work area is
// smaller than the frame, its top right corner is kept on the work area (the close box,
// the heading).
// Centring rounds as Qt's rectangles do, so that windows stay where they always were:
// where the room left over is odd, the odd pixel goes after the frame (right of it, below
// it) if the area's length is even, before it if odd; on a monitor whose centre lies at
// negative coordinates, an area of even length puts the frame one pixel further on.
TCentredPlace PlaceCentred(const TRect &screen, const TRect &workArea, int width, int height);
