// SPDX-License-Identifier: MIT
// A point of the plot's raster, in pixels from its top left: the model's own, so that
// it builds without a toolkit. The accessors read as QPoint's do.
#pragma once

class PlotPoint
{
public:
    constexpr PlotPoint(int x, int y) : x_(x), y_(y) { }

    constexpr int x() const { return x_; }
    constexpr int y() const { return y_; }

    friend constexpr bool operator==(PlotPoint a, PlotPoint b) { return a.x_ == b.x_ && a.y_ == b.y_; }
    friend constexpr bool operator!=(PlotPoint a, PlotPoint b) { return !(a == b); }

private:
    int x_;
    int y_;
};
