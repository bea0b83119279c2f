// SPDX-License-Identifier: MIT
// The canvas (Canvas.h) on Windows: it draws straight on the image's raster with the
// program's own line drawing and fills (LineDrawing.h, FloodFill.h), so that the plot
// has the same pixels as on Linux.
#pragma once

#include "Canvas.h"
#include "Raster.h"

#include <functional>
#include <memory>

struct TCanvas::Impl
{
    std::function<const TRaster &()> raster; // may make the raster; throws where it cannot
    std::function<void(const TRect &)> changed;
    TPoint penPos;
};

inline std::unique_ptr<TCanvas::Impl> CanvasOn(
    std::function<const TRaster &()> raster, std::function<void(const TRect &)> changed)
{
    return std::unique_ptr<TCanvas::Impl>(new TCanvas::Impl{std::move(raster), std::move(changed), {}});
}
