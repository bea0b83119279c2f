// SPDX-License-Identifier: MIT
// A pen, a brush and the drawing calls on a raster: move-to, line-to, rectangle
// fill and flood fill. Lines are aliased, so every drawn pixel has the pen's colour;
// they come out as QPainter draws them, wide ones copied from stamps (LineStamps.h).
#pragma once

#include "Colors.h"
#include "FloodFill.h"

#include <QPoint>
#include <QRect>
#include <functional>
#include <memory>

class QImage;
class QPainter;

enum TFillStyle { fsSurface, fsBorder };

class TCanvas
{
public:
    struct TPen
    {
        TColor Color = clBlack;
        int Width = 1;
    };
    struct TBrush
    {
        TColor Color = clWhite;
    };

    // `raster` hands out the raster to draw on (it may create it); `changed` hears of
    // every rectangle that drawing touched.
    TCanvas(std::function<QImage &()> raster, std::function<void(const QRect &)> changed);
    ~TCanvas();
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;

    TPen Pen;
    TBrush Brush;

    QPoint PenPos() const { return penPos_; }
    void MoveTo(int x, int y);
    void LineTo(int x, int y); // the pen stays at (x, y)
    void FillRect(const QRect &rect);
    void FloodFill(int x, int y, TColor color, TFillStyle style);

    // Ends pending drawing, so that the raster's pixels can be read.
    void Flush();

private:
    QPainter &Painter();

    std::function<QImage &()> raster_;
    std::function<void(const QRect &)> changed_;
    std::unique_ptr<QPainter> painter_;
    QPoint penPos_;
};
