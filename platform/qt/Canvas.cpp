// SPDX-License-Identifier: MIT
#include "Canvas.h"

#include "QtColors.h"
#include "QtRaster.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <new>

TCanvas::TCanvas(std::function<QImage &()> raster, std::function<void(const QRect &)> changed)
    : raster_(std::move(raster)), changed_(std::move(changed))
{ }

TCanvas::~TCanvas() = default;

// One painter stays open across a run of drawing calls: opening it per line would
// cost more than drawing the line.
QPainter &TCanvas::Painter()
{
    if (!painter_) {
        auto painter = std::make_unique<QPainter>(&raster_());
        // Short of memory, Qt cannot start its paint engine.
        if (!painter->isActive())
            throw std::bad_alloc();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter_ = std::move(painter);
    }
    return *painter_;
}

void TCanvas::Flush()
{
    painter_.reset();
}

void TCanvas::MoveTo(int x, int y)
{
    penPos_ = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y)
{
    const QPoint to(x, y);
    QImage &image = raster_();
    if (HoldsPixels(image) && TLineStamps::Fits(ToTPoint(penPos_), ToTPoint(to), Pen.Width)) {
        // What the painter drew before lands first; then the pixels are written directly.
        painter_.reset();
        PainterLineStamps().Stamp(PixelsOf(image), ToTPoint(penPos_), ToTPoint(to), Pen.Width, PixelOf(Pen.Color));
    } else {
        QPainter &painter = Painter();
        painter.setPen(LinePen(ToQColor(Pen.Color), Pen.Width));
        painter.drawLine(penPos_, to);
    }
    const int margin = Pen.Width / 2 + 1;
    changed_(QRect(penPos_, to).normalized().adjusted(-margin, -margin, margin, margin));
    penPos_ = to;
}

void TCanvas::FillRect(const QRect &rect)
{
    QImage &image = raster_();
    // A rectangle turned inside out is left to QPainter, which has its own idea of it.
    if (HoldsPixels(image) && rect.isValid()) {
        painter_.reset();
        Fill(PixelsOf(image), ToTRect(rect), PixelOf(Brush.Color));
    } else {
        Painter().fillRect(rect, ToQColor(Brush.Color));
    }
    changed_(rect);
}

void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle style)
{
    // A surface filled with its own colour keeps every pixel: nothing to do, not even to
    // make the raster (the plot's start-up fill of its fresh white raster).
    if (style == fsSurface && PixelOf(color) == PixelOf(Brush.Color))
        return;
    Flush();
    QImage &image = raster_();
    if (!image.rect().contains(x, y))
        return;
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image.convertTo(QImage::Format_RGB32);
    // Converting can fail for memory.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        throw std::bad_alloc();
    const TRect touched = ::FloodFill(PixelsOf(image), {x, y}, PixelOf(color),
        style == fsSurface ? FillMode::Surface : FillMode::Border, PixelOf(Brush.Color));
    if (!touched.IsEmpty())
        changed_(ToQRect(touched));
}
