// SPDX-License-Identifier: MIT
#include "ScanlineFill.h"

#include <algorithm>
#include <utility>

using LineDrawing::GridPoint;

namespace {

// Scanline positions in 16.16, 64 bits wide as the engine keeps them on 64-bit machines.
using Fixed = std::int64_t;

const Fixed FixedOne = 65536;

// Fills a polygon on the 1/64 grid by the non-zero rule, sampling each row at the pixel
// centres: an edge counts on the rows whose centre it passes, and its x there (plus half
// a pixel, then cut down) is where the filled run starts or ends. Edges beyond the left
// or right side are kept as vertical edges on it, so that rows keep their winding.
class ScanFill
{
public:
    ScanFill(const TRaster &raster, const std::vector<GridPoint> &polygon)
        : right_(Fixed(raster.Width) * FixedOne), raster_(raster)
    {
        std::int64_t minY = polygon.front().Y, maxY = polygon.front().Y;
        for (const GridPoint &p : polygon) {
            minY = std::min(minY, p.Y);
            maxY = std::max(maxY, p.Y);
        }
        top_ = std::max(0, int((minY + 32) >> 6));
        bottom_ = std::min(raster.Height - 1, int((maxY - 32) >> 6));
        if (polygon.size() < 3 || top_ > bottom_)
            return;
        for (std::size_t i = 0; i + 1 < polygon.size(); ++i)
            AddEdge(polygon[i], polygon[i + 1]);
    }

    void Fill(TPixel color) const
    {
        if (edges_.empty())
            return;
        std::vector<std::pair<int, int>> crossings; // x and winding
        for (int y = top_; y <= bottom_; ++y) {
            crossings.clear();
            for (const Edge &e : edges_)
                if (y >= e.Top && y <= e.Bottom)
                    crossings.push_back({int((e.X + e.Delta * (y - e.Top)) >> 16), e.Winding});
            std::sort(crossings.begin(), crossings.end(),
                [](const std::pair<int, int> &a, const std::pair<int, int> &b) { return a.first < b.first; });
            int x = 0;
            int winding = 0;
            TPixel *row = raster_.Row(y);
            for (const std::pair<int, int> &c : crossings) {
                if (winding != 0) {
                    // The clipped edges keep runs on the raster; the bounds are for safety.
                    const int left = std::max(x, 0);
                    const int right = std::min(c.first, raster_.Width);
                    if (left < right)
                        std::fill(row + left, row + right, color);
                }
                x = c.first;
                winding += c.second;
            }
        }
    }

private:
    struct Edge
    {
        Fixed X;     // at the centre of row Top
        Fixed Delta; // per row
        int Top, Bottom, Winding;
    };

    void AddEdge(GridPoint a, GridPoint b)
    {
        int winding = 1;
        if (a.Y > b.Y) {
            std::swap(a, b);
            winding = -1;
        }
        int top = std::max(top_, int((a.Y + 32) >> 6));
        int bottom = std::min(bottom_, int((b.Y - 32) >> 6));
        if (top > bottom)
            return;
        const Fixed aX = FixedOne / 2 + Fixed(a.X) * 1024;
        if (b.X == a.X) {
            edges_.push_back({std::clamp(aX, left_, right_), 0, top, bottom, winding});
            return;
        }
        const double slope = double(b.X - a.X) / double(b.Y - a.Y);
        const Fixed slopeFP = Fixed(slope * 65536.);
        Fixed x = aX + ((slopeFP * (Fixed(top) * FixedOne + FixedOne / 2 - Fixed(a.Y) * 1024)) >> 16);
        if (Clip(x, top, bottom, slopeFP, left_, winding) || Clip(x, top, bottom, slopeFP, right_, winding))
            return;
        edges_.push_back({x, slopeFP, top, bottom, winding});
    }

    // Whatever of the edge lies beyond `side` becomes a vertical edge on it; true when
    // nothing of it is left.
    bool Clip(Fixed &x, int &top, int &bottom, Fixed slope, Fixed side, int winding)
    {
        const bool right = side == right_;
        if (x == side) {
            if ((slope > 0) ^ right)
                return false;
            edges_.push_back({side, 0, top, bottom, winding});
            return true;
        }
        const Fixed last = x + slope * (bottom - top);
        if (last == side) {
            if ((slope < 0) ^ right)
                return false;
            edges_.push_back({side, 0, top, bottom, winding});
            return true;
        }
        if ((last < side) ^ (x < side)) {
            const Fixed rows = Fixed(double(side - x) / (double(slope) * (1. / 65536.)));
            if ((x < side) ^ right) {
                const int height = int((rows + 1) >> 16);
                const int middle = top + height;
                edges_.push_back({side, 0, top, middle, winding});
                if (middle == bottom)
                    return true;
                x += slope * (height + 1);
                top = middle + 1;
            } else {
                const int height = int(rows >> 16);
                const int middle = top + height;
                if (middle != bottom) {
                    edges_.push_back({side, 0, middle + 1, bottom, winding});
                    bottom = middle;
                }
            }
            return false;
        }
        if ((x < side) ^ right) {
            edges_.push_back({side, 0, top, bottom, winding});
            return true;
        }
        return false;
    }

    int top_ = 0;
    int bottom_ = -1;
    Fixed left_ = 0;
    Fixed right_;
    const TRaster &raster_;
    std::vector<Edge> edges_;
};

} // namespace

void LineDrawing::FillPolygon(const TRaster &raster, const std::vector<GridPoint> &polygon, TPixel color)
{
    ScanFill(raster, polygon).Fill(color);
}
