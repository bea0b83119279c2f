// SPDX-License-Identifier: MIT
#include "QtCanvas.h"

#include "FloodFill.h"
#include "LineDrawing.h"
#include "QtColors.h"
#include "QtRaster.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <new>

TCanvas::Impl::Impl(std::function<QImage &()> raster, std::function<void(const QRect &)> changed)
    : raster(std::move(raster)), changed(std::move(changed))
{ }

TCanvas::Impl::~Impl() = default;

TCanvas::TCanvas(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) { }

TCanvas::~TCanvas() = default;

// One painter stays open across a run of drawing calls: opening it per line would
// cost more than drawing the line.
QPainter &TCanvas::Impl::Painter()
{
    if (!painter) {
        auto opened = std::make_unique<QPainter>(&raster());
        // Short of memory, Qt cannot start its paint engine.
        if (!opened->isActive())
            throw std::bad_alloc();
        opened->setRenderHint(QPainter::Antialiasing, false);
        painter = std::move(opened);
    }
    return *painter;
}

void TCanvas::Flush()
{
    impl_->painter.reset();
}

TPoint TCanvas::PenPos() const
{
    return {impl_->penPos.x(), impl_->penPos.y()};
}

void TCanvas::MoveTo(int x, int y)
{
    impl_->penPos = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y)
{
    const QPoint to(x, y);
    QPoint &pen = impl_->penPos;
    QImage &image = impl_->raster();
    if (HoldsPixels(image)) {
        // What the painter drew before lands first; then the pixels are written directly,
        // as QPainter would draw them (LineDrawing.h).
        impl_->painter.reset();
        DrawCanvasLine(PixelsOf(image), ToTPoint(pen), ToTPoint(to), Pen.Width, PixelOf(Pen.Color));
    } else {
        QPainter &painter = impl_->Painter();
        painter.setPen(LinePen(ToQColor(Pen.Color), Pen.Width));
        painter.drawLine(pen, to);
    }
    const int margin = Pen.Width / 2 + 1;
    impl_->changed(QRect(pen, to).normalized().adjusted(-margin, -margin, margin, margin));
    pen = to;
}

void TCanvas::FillRect(const TRect &stored)
{
    // Not ToQRect: a rectangle turned inside out stays one.
    const QRect rect(stored.Left, stored.Top, stored.Width, stored.Height);
    QImage &image = impl_->raster();
    // A rectangle turned inside out is left to QPainter, which has its own idea of it.
    if (HoldsPixels(image) && rect.isValid()) {
        impl_->painter.reset();
        Fill(PixelsOf(image), ToTRect(rect), PixelOf(Brush.Color));
    } else {
        impl_->Painter().fillRect(rect, ToQColor(Brush.Color));
    }
    impl_->changed(rect);
}

void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle style)
{
    // A surface filled with its own colour keeps every pixel: nothing to do, not even to
    // make the raster (the plot's start-up fill of its fresh white raster).
    if (style == fsSurface && PixelOf(color) == PixelOf(Brush.Color))
        return;
    Flush();
    QImage &image = impl_->raster();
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
        impl_->changed(ToQRect(touched));
}
