// SPDX-License-Identifier: MIT
#include "ScaledRaster.h"

#include "LayoutScale.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

// The control's size over its designed size: what the raster is scaled by on the screen.
QSizeF ShownScale(const QWidget *control)
{
    const QRect designed = DesignedGeometry(control);
    const double f = LayoutScaleOf(control);
    return QSizeF(designed.width() > 0 ? double(control->width()) / designed.width() : f,
        designed.height() > 0 ? double(control->height()) / designed.height() : f);
}

} // namespace

// A pixel wider each way than the scaled rectangle: smooth scaling blends each shown
// pixel from its neighbours.
QRect WidgetRectOf(const QWidget *control, const QRect &rasterRect)
{
    if (LayoutScaleOf(control) == 1.0)
        return rasterRect;
    const QSizeF scale = ShownScale(control);
    const QRectF shown(rasterRect.x() * scale.width(), rasterRect.y() * scale.height(),
        rasterRect.width() * scale.width(), rasterRect.height() * scale.height());
    return shown.toAlignedRect().adjusted(-1, -1, 1, 1) & control->rect();
}

QRegion WidgetRegionOf(const QWidget *control, const QRegion &rasterRegion)
{
    if (LayoutScaleOf(control) == 1.0)
        return rasterRegion;
    QRegion shown;
    for (const QRect &rect : rasterRegion)
        shown += WidgetRectOf(control, rect);
    return shown;
}

// At the window's scale, the raster in the control's place: at a whole scale each pixel
// as a block of device pixels, below 1 smoothly scaled, so that a curve stays a
// continuous line in its colour.
void PaintScaled(QPainter &painter, const QWidget *control, const QRect &rect, const QImage &raster)
{
    const double f = LayoutScaleOf(control);
    if (f == 1.0) {
        painter.drawImage(rect, raster, rect);
        return;
    }
    const QSizeF scale = ShownScale(control);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !WholeScaleAbove1(f));
    painter.drawImage(
        QRectF(0, 0, raster.width() * scale.width(), raster.height() * scale.height()), raster, QRectF(raster.rect()));
}
