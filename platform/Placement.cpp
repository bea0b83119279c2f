// SPDX-License-Identifier: MIT
#include "Placement.h"

#include <algorithm>

namespace {

// Qt's centring, to the pixel: the centre is the middle pixel, of two middle pixels the one
// nearer to 0 (the sum of the first and last is halved toward zero); the frame starts
// (frameLength - 1) / 2, rounded down, before it.
int CentredStart(int start, int length, int frameLength)
{
    const int centre = static_cast<int>((static_cast<long long>(start) * 2 + length - 1) / 2);
    return centre - (frameLength - 1) / 2;
}

bool Inside(const TRect &inner, const TRect &outer)
{
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right() <= outer.Right()
        && inner.Bottom() <= outer.Bottom();
}

} // namespace

TCentredPlace PlaceCentred(const TRect &screen, const TRect &workArea, int width, int height)
{
    TRect frame{
        CentredStart(screen.Left, screen.Width, width), CentredStart(screen.Top, screen.Height, height), width, height};
    if (!Inside(frame, workArea)) {
        frame.Left = CentredStart(workArea.Left, workArea.Width, width);
        frame.Top = CentredStart(workArea.Top, workArea.Height, height);
        frame.Left = std::min(std::max(frame.Left, workArea.Left), workArea.Right() - width);
        frame.Top = std::max(workArea.Top, std::min(frame.Top, workArea.Bottom() - height));
    }
    return {{frame.Left, frame.Top}, width > workArea.Width || height > workArea.Height};
}
