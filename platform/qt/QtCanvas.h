// SPDX-License-Identifier: MIT
// A canvas (Canvas.h) on a QImage. Lines come out as QPainter draws them, written by
// the program's own line drawing (LineDrawing.h), wide ones copied from stamps.
#pragma once

#include "Canvas.h"

#include <QPoint>
#include <QRect>
#include <functional>
#include <memory>

class QImage;
class QPainter;

struct TCanvas::Impl
{
    Impl(std::function<QImage &()> raster, std::function<void(const QRect &)> changed);
    ~Impl();
    QPainter &Painter();

    std::function<QImage &()> raster;
    std::function<void(const QRect &)> changed;
    std::unique_ptr<QPainter> painter;
    QPoint penPos;
};

// `raster` hands out the raster to draw on (it may create it); `changed` hears of every
// rectangle that drawing touched.
inline std::unique_ptr<TCanvas::Impl> CanvasOn(
    std::function<QImage &()> raster, std::function<void(const QRect &)> changed)
{
    return std::make_unique<TCanvas::Impl>(std::move(raster), std::move(changed));
}
