// SPDX-License-Identifier: MIT
// Aliased lines drawn on a raster pixel for pixel as QPainter's raster engine draws them
// on an RGB32 image with the program's pens (LinePen in QtRaster.cpp): a thin pen (width 1)
// with flat ends, a wide one with round ends. The Windows build has no QPainter, and the
// plot must come out the same there.
//
// It retraces the engine's own steps, since its pixels follow from their roundings: the
// thin pen's fixed-point walk; for a wide pen, the outline of the stroke (round ends as
// cubic curves), flattened, put on a 1/64 pixel grid and filled by scanlines at pixel
// centres. Where the engine computes in double, so does this, in the same order and with
// basic operations only (IEEE-exact on every target; the files are built without
// contraction into fused multiply-adds); the rest is integer. The steps: ThinLine.h for the
// thin pen; WideLine.h for the wide one, with WideLineOutline.h and ScanlineFill.h.
#pragma once

#include "LineStamps.h"
#include "Raster.h"

// Lines whose coordinates stay within this distance of the origin are drawn as the engine
// draws them. A wide line reaching farther is first cut to it (the engine's own limit,
// 2^23, is past what its fixed-point steps hold here), so it may differ by a pixel at
// the edges of its outline.
const int MaxLineReach = 1 << 20;

// The line from `from` to `to` with a pen `width` pixels wide, clipped to the raster.
void DrawLine(const TRaster &raster, TPoint from, TPoint to, int width, TPixel color);

// A stroker for TLineStamps that draws with DrawLine.
TLineStroker OwnLineStroker();

// A line as the canvas draws it: copied from a stamp where one fits, since a curve's lines
// repeat a few dozen shapes (LineStamps.h), else drawn afresh; the same pixels either way.
void DrawCanvasLine(const TRaster &raster, TPoint from, TPoint to, int width, TPixel color);
