// SPDX-License-Identifier: MIT
// The raster code's types at Qt's edge: a QImage's pixels as a raster without a copy,
// rectangles and points (QtGeometry.h), and the pen QPainter strokes lines with.
#pragma once

#include "QtGeometry.h"
#include "Raster.h"

class QColor;
class QImage;
class QPen;

// Whether the image keeps its pixels as TRaster reads them.
bool HoldsPixels(const QImage &image);

// The image's own pixels, to be written to (a shared image is copied first; short of
// memory for that, std::bad_alloc). Only for an image that HoldsPixels.
TRaster PixelsOf(QImage &image);

// The image's pixels to be read only: no copy, however shared the image is.
TRaster PixelsToRead(const QImage &image);

// The pen lines are drawn with: a thin line leaves out its end point; a wide pen has
// round ends and joins.
QPen LinePen(const QColor &color, int width);
