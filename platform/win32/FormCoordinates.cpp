// SPDX-License-Identifier: MIT
// A form's three kinds of coordinates: the layout's pixels, which the program computes
// with; the paint buffer's, the layout's at the window's whole scale; and the client
// area's, the paint buffer's unless the window is shrunk to fit a small work area.
#include "FormWindow.h"

#include <cmath>
#include <windowsx.h>

TRect FormWindow::OnScreen(const TRect &painted) const
{
    if (shrink_ == 1)
        return painted;
    // Edges scaled and rounded, so that controls that meet as designed still meet.
    const auto edge = [this](int x) { return int(std::lround(x * shrink_)); };
    const int left = edge(painted.Left), top = edge(painted.Top);
    return {left, top, edge(painted.Right()) - left, edge(painted.Bottom()) - top};
}

POINT FormWindow::LayoutPoint(LPARAM position) const
{
    const double perLayoutPixel = scale_ * shrink_;
    return {LONG(std::floor(GET_X_LPARAM(position) / perLayoutPixel)),
        LONG(std::floor(GET_Y_LPARAM(position) / perLayoutPixel))};
}

void FormWindow::Invalidate(const TRect &rect) const
{
    if (rect.IsEmpty())
        return;
    if (shrink_ < 1) {
        // Each shown pixel blends several painted ones: the whole window is painted again.
        InvalidateRect(Window(), nullptr, FALSE);
        return;
    }
    const RECT area{rect.Left * scale_, rect.Top * scale_, rect.Right() * scale_, rect.Bottom() * scale_};
    InvalidateRect(Window(), &area, FALSE);
}
