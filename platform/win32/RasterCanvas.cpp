// SPDX-License-Identifier: MIT
#include "RasterCanvas.h"

#include "FloodFill.h"
#include "LineDrawing.h"

#include <algorithm>

TCanvas::TCanvas(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) { }

TCanvas::~TCanvas() = default;

// Every call writes its pixels at once: nothing is pending.
void TCanvas::Flush() { }

TPoint TCanvas::PenPos() const
{
    return impl_->penPos;
}

void TCanvas::MoveTo(int x, int y)
{
    impl_->penPos = {x, y};
}

void TCanvas::LineTo(int x, int y)
{
    const TPoint from = impl_->penPos;
    const TPoint to{x, y};
    DrawCanvasLine(impl_->raster(), from, to, Pen.Width, PixelOf(Pen.Color));
    const int margin = Pen.Width / 2 + 1;
    const int left = std::min(from.X, to.X) - margin;
    const int top = std::min(from.Y, to.Y) - margin;
    impl_->changed({left, top, std::max(from.X, to.X) + margin + 1 - left, std::max(from.Y, to.Y) + margin + 1 - top});
    impl_->penPos = to;
}

void TCanvas::FillRect(const TRect &rect)
{
    Fill(impl_->raster(), rect, PixelOf(Brush.Color));
    impl_->changed(rect);
}

void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle style)
{
    // A surface filled with its own colour keeps every pixel: nothing to do, not even to
    // make the raster (the plot's start-up fill of its fresh white raster).
    if (style == fsSurface && PixelOf(color) == PixelOf(Brush.Color))
        return;
    const TRaster &raster = impl_->raster();
    const TRect touched = ::FloodFill(raster, {x, y}, PixelOf(color),
        style == fsSurface ? FillMode::Surface : FillMode::Border, PixelOf(Brush.Color));
    if (!touched.IsEmpty())
        impl_->changed(touched);
}
