// SPDX-License-Identifier: MIT
// A pen, a brush and the drawing calls on a raster: move-to, line-to, rectangle fill and
// flood fill. Lines are aliased, so every drawn pixel has the pen's colour.
#pragma once

#include "Colors.h"
#include "Geometry.h"

#include <memory>

enum TFillStyle { fsSurface, fsBorder };

class TCanvas
{
public:
    struct Impl; // the raster and what draws on it, the toolkit's

    explicit TCanvas(std::unique_ptr<Impl> impl);
    ~TCanvas();
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;

    struct TPen
    {
        TColor Color = clBlack;
        int Width = 1;
    };
    struct TBrush
    {
        TColor Color = clWhite;
    };

    TPen Pen;
    TBrush Brush;

    TPoint PenPos() const;
    void MoveTo(int x, int y);
    void LineTo(int x, int y); // the pen stays at (x, y)
    void FillRect(const TRect &rect);
    void FloodFill(int x, int y, TColor color, TFillStyle style);

    // Ends pending drawing, so that the raster's pixels can be read.
    void Flush();

    Impl &Toolkit() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};
