// SPDX-License-Identifier: MIT
// The buttons and the slider where the system's visual styles do not draw them (the
// classic look, a high-contrast theme, wine without a theme): drawn by the program in
// the fixed colours of Windows' standard light scheme, as on Linux they keep Qt's light
// look. The window's cream colour is its own; a dark scheme's white text and black faces
// on it could hardly be read, on a projector least of all.
#pragma once

#include <windows.h>

// Visual styles are on and no high-contrast theme is: the system's themed controls are
// kept. Windows' dark mode for apps changes only the windows of programs that ask for it,
// not these controls, so it needs nothing here.
bool VisualStylesDrawControls();

// Windows' own light scheme (Windows 7 to 11), rather than the classic 212,208,200: its
// neutral light grey face is the nearest to the Linux build's buttons on the cream window.
namespace LightColour {
constexpr COLORREF Face = RGB(240, 240, 240);
constexpr COLORREF Highlight = RGB(255, 255, 255);
constexpr COLORREF Light = RGB(227, 227, 227);
constexpr COLORREF Shadow = RGB(160, 160, 160);
constexpr COLORREF DarkShadow = RGB(105, 105, 105);
constexpr COLORREF Text = RGB(0, 0, 0);
} // namespace LightColour

// One unit-wide line of a bevel: the colour of its top and left, and of its bottom and
// right, which has the corners top right and bottom left, as DrawEdge draws them.
struct BevelLine
{
    COLORREF topLeft;
    COLORREF bottomRight;
};
constexpr BevelLine RaisedOuter{LightColour::Highlight, LightColour::DarkShadow};
constexpr BevelLine RaisedInner{LightColour::Light, LightColour::Shadow};
constexpr BevelLine SunkenOuter{LightColour::Shadow, LightColour::Highlight};
constexpr BevelLine SunkenInner{LightColour::DarkShadow, LightColour::Light};

// Draws in units of the window's scale, each unit N x N device pixels: the bevels, tick
// marks and focus dots of a window shown N times larger are N times as wide, as its
// fonts are N times as large.
class UnitPainter
{
public:
    UnitPainter(HDC dc, int unit) : dc_(dc), unit_(unit) { }

    int Unit() const { return unit_; }
    void Fill(const RECT &area, COLORREF colour) const;
    // Columns and rows of units from a corner in device pixels.
    void FillUnits(POINT origin, int column, int row, int columns, int rows, COLORREF colour) const;
    // Draws the line just inside area; returns what is left inside it.
    RECT Bevel(const RECT &area, BevelLine line) const;
    // The keyboard focus: a dotted frame, every other unit black.
    void FocusDots(const RECT &area) const;

private:
    HDC dc_;
    int unit_;
};

// Whether the focus frame shows: Windows hides it until the keyboard is used, where its
// settings say so.
bool ShowsFocus(HWND control);
