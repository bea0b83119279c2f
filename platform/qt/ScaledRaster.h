// SPDX-License-Identifier: MIT
// A control's raster, kept in the layout's pixels, as the control shows it where the window
// is scaled (LayoutScale.h).
#pragma once

#include <QRect>
#include <QRegion>

class QImage;
class QPainter;
class QWidget;

// The control's pixels that show a rectangle of its raster.
QRect WidgetRectOf(const QWidget *control, const QRect &rasterRect);
QRegion WidgetRegionOf(const QWidget *control, const QRegion &rasterRegion);

// Paints `rect` of the control, of which `raster` fills the designed size.
void PaintScaled(QPainter &painter, const QWidget *control, const QRect &rect, const QImage &raster);
