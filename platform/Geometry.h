// SPDX-License-Identifier: MIT
// Points and rectangles in pixels, shared by every toolkit's layer.
#pragma once

#include <algorithm>

struct TPoint
{
    int X = 0;
    int Y = 0;
};

inline bool operator==(TPoint a, TPoint b)
{
    return a.X == b.X && a.Y == b.Y;
}

// Left, Top, Width and Height; a rectangle with no width or height holds no pixel.
struct TRect
{
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    int Right() const { return Left + Width; }  // one past the last column
    int Bottom() const { return Top + Height; } // one past the last row
    bool Contains(TPoint p) const { return p.X >= Left && p.X < Right() && p.Y >= Top && p.Y < Bottom(); }
};

inline bool operator==(const TRect &a, const TRect &b)
{
    return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
}

// The smallest rectangle holding both; an empty one adds nothing.
inline TRect United(const TRect &a, const TRect &b)
{
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    const int left = std::min(a.Left, b.Left);
    const int top = std::min(a.Top, b.Top);
    return {left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
}

// Empty where they do not overlap.
inline TRect Intersected(const TRect &a, const TRect &b)
{
    const int left = std::max(a.Left, b.Left);
    const int top = std::max(a.Top, b.Top);
    const int right = std::min(a.Right(), b.Right());
    const int bottom = std::min(a.Bottom(), b.Bottom());
    if (right <= left || bottom <= top)
        return {};
    return {left, top, right - left, bottom - top};
}
