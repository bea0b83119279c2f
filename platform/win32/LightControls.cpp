// SPDX-License-Identifier: MIT
#include "LightControls.h"

#include <uxtheme.h>

// Tells whether the system's themes draw the controls, and supplies the drawing for when they do
// not. Bevels and focus dots both end in Fill, which takes device pixels; FillUnits converts unit
// columns and rows first.
bool VisualStylesDrawControls()
{
    // A high-contrast theme draws the themed controls in its own system colours.
    HIGHCONTRASTW contrast{};
    // The query fails without the size, and a failed query counts as no high contrast.
    contrast.cbSize = sizeof contrast;
    const bool highContrast = SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0)
        && (contrast.dwFlags & HCF_HIGHCONTRASTON);
    return IsAppThemed() && IsThemeActive() && !highContrast;
}

void UnitPainter::Fill(const RECT &area, COLORREF colour) const
{
    // The stock brush takes the device context's colour, so there is no brush to free.
    SetDCBrushColor(dc_, colour);
    FillRect(dc_, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void UnitPainter::FillUnits(POINT origin, int column, int row, int columns, int rows, COLORREF colour) const
{
    if (columns <= 0 || rows <= 0)
        return;
    const LONG left = origin.x + column * unit_, top = origin.y + row * unit_;
    Fill({left, top, left + columns * unit_, top + rows * unit_}, colour);
}

// The strips do not overlap: at unit 2, area 0,0,20,10 has its top strip end at x 18, where the
// right one begins, and 2,2,18,8 is returned for the next line inwards.
RECT UnitPainter::Bevel(const RECT &area, BevelLine line) const
{
    const LONG u = unit_;
    Fill({area.left, area.top, area.right - u, area.top + u}, line.topLeft);
    Fill({area.left, area.top + u, area.left + u, area.bottom - u}, line.topLeft);
    Fill({area.right - u, area.top, area.right, area.bottom}, line.bottomRight);
    Fill({area.left, area.bottom - u, area.right - u, area.bottom}, line.bottomRight);
    return {area.left + u, area.top + u, area.right - u, area.bottom - u};
}

void UnitPainter::FocusDots(const RECT &area) const
{
    // Every other unit in both directions, as DrawFocusRect's pattern dots every other pixel.
    const int columns = (area.right - area.left) / unit_, rows = (area.bottom - area.top) / unit_;
    const POINT origin{area.left, area.top};
    const auto dot = [&](int column, int row) {
        if ((column + row) % 2 == 0)
            FillUnits(origin, column, row, 1, 1, LightColour::Text);
    };
    for (int column = 0; column < columns; ++column) {
        dot(column, 0);
        dot(column, rows - 1);
    }
    // The top and bottom rows already hold the corners.
    for (int row = 1; row < rows - 1; ++row) {
        dot(0, row);
        dot(columns - 1, row);
    }
}

bool ShowsFocus(HWND control)
{
    return !(SendMessageW(control, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS);
}
