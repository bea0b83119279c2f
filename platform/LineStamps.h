// SPDX-License-Identifier: MIT
// Wide lines copied from shapes that QPainter strokes once each. A curve's lines are a
// few dozen shapes over and over (a spectrum's 195 lines take some 40 distinct steps);
// copying a shape costs a small fraction of stroking it again, which takes a "Start"
// from about 0.45 ms to 0.06 ms on the development machine (bench_window, BM_Start).
#pragma once

#include <QPoint>
#include <QRgb>

class QColor;
class QImage;
class QPen;

// The pen lines are drawn with: a thin line leaves out its end point; a wide pen has
// round ends and joins.
QPen LinePen(const QColor &color, int width);

// Whether StampLine can draw this line on this raster pixel for pixel as QPainter with
// LinePen would: a wide pen, within the stamps' size, on a 32-bit raster, and where the
// line's outline stays at positive coordinates (there QPainter's fixed-point rounding
// comes out the same wherever the line lies, so a shape stroked elsewhere fits).
bool CanStampLine(const QImage &image, QPoint from, QPoint to, int width);

// Writes the line's pixels straight into the raster; only where CanStampLine says so,
// and with no painter open on the raster.
void StampLine(QImage &image, QPoint from, QPoint to, int width, QRgb color);
