// SPDX-License-Identifier: MIT
// The pens' choice and the canvas's way in; each pen's steps are in ThinLine.cpp and
// WideLine.cpp.
#include "LineDrawing.h"

#include "ThinLine.h"
#include "WideLine.h"

void DrawLine(const TRaster &raster, TPoint from, TPoint to, int width, TPixel color)
{
    if (raster.Width <= 0 || raster.Height <= 0)
        return;
    if (width <= 1)
        LineDrawing::DrawThinLine(raster, from, to, color);
    else
        LineDrawing::DrawWideLine(raster, from, to, width, color);
}

TLineStroker OwnLineStroker()
{
    return [](const TRaster &raster, TPoint from, TPoint to, int width) {
        DrawLine(raster, from, to, width, 0xff000000u);
    };
}

void DrawCanvasLine(const TRaster &raster, TPoint from, TPoint to, int width, TPixel color)
{
    static TLineStamps stamps(OwnLineStroker());
    if (TLineStamps::Fits(from, to, width))
        stamps.Stamp(raster, from, to, width, color);
    else
        DrawLine(raster, from, to, width, color);
}
