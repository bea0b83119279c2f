// SPDX-License-Identifier: MIT
#include "LineDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// Scanline positions in 16.16, 64 bits wide as the engine keeps them on 64-bit machines.
using Fixed = std::int64_t;

const Fixed FixedOne = 65536;
// The control points' distance for a quarter circle of radius 1 drawn as a cubic curve.
const double Kappa = 0.5522847498;
// How far a curve may stray from its chord before it is split.
const double Flatness = 0.25;

void Plot(const TRaster &raster, int x, int y, TPixel color)
{
    if (x >= 0 && x < raster.Width && y >= 0 && y < raster.Height)
        raster.Row(y)[x] = color;
}

// The thin pen: a walk along the major axis in 26.6 and 16.16, ending one short of the
// end that lies further along it. The rough clip to a pixel beyond the raster, in double,
// moves the walk's start just as the engine's does.
bool ClipThin(double &x1, double &y1, double &x2, double &y2, double xmin, double xmax, double ymin, double ymax)
{
    if (x1 < xmin) {
        if (x2 <= xmin)
            return true;
        y1 += (y2 - y1) / (x2 - x1) * (xmin - x1);
        x1 = xmin;
    } else if (x1 > xmax) {
        if (x2 >= xmax)
            return true;
        y1 += (y2 - y1) / (x2 - x1) * (xmax - x1);
        x1 = xmax;
    }
    if (x2 < xmin) {
        y2 += (y2 - y1) / (x2 - x1) * (xmin - x2);
        x2 = xmin;
    } else if (x2 > xmax) {
        y2 += (y2 - y1) / (x2 - x1) * (xmax - x2);
        x2 = xmax;
    }
    if (y1 < ymin) {
        if (y2 <= ymin)
            return true;
        x1 += (x2 - x1) / (y2 - y1) * (ymin - y1);
        y1 = ymin;
    } else if (y1 > ymax) {
        if (y2 >= ymax)
            return true;
        x1 += (x2 - x1) / (y2 - y1) * (ymax - y1);
        y1 = ymax;
    }
    if (y2 < ymin) {
        x2 += (x2 - x1) / (y2 - y1) * (ymin - y2);
        y2 = ymin;
    } else if (y2 > ymax) {
        x2 += (x2 - x1) / (y2 - y1) * (ymax - y2);
        y2 = ymax;
    }
    return false;
}

int FixedRatio(int num, int den)
{
    return int(std::int64_t(num) * 65536 / den);
}

void DrawThin(const TRaster &raster, TPoint from, TPoint to, TPixel color)
{
    if (from == to) {
        Plot(raster, from.X, from.Y, color);
        return;
    }
    double rx1 = from.X, ry1 = from.Y, rx2 = to.X, ry2 = to.Y;
    if (ClipThin(rx1, ry1, rx2, ry2, -1, raster.Width + 1, -1, raster.Height + 1))
        return;
    int x1 = int(rx1 * 64.), y1 = int(ry1 * 64.), x2 = int(rx2 * 64.), y2 = int(ry2 * 64.);
    if (std::abs(x2 - x1) < std::abs(y2 - y1)) {
        if (y1 > y2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int xinc = FixedRatio(x2 - x1, y2 - y1);
        int x = x1 * 1024;
        int y = (y1 + 32) >> 6;
        const int ys = (y2 + 32) >> 6;
        if (y == ys)
            return;
        x += ((y * 64 + (xinc > 0 ? 32 : 0) - y1) * xinc) >> 6;
        for (; y < ys; ++y, x += xinc)
            Plot(raster, x >> 16, y, color);
    } else {
        if (x1 == x2)
            return;
        if (x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int yinc = FixedRatio(y2 - y1, x2 - x1);
        int y = y1 * 1024;
        int x = (x1 + 32) >> 6;
        const int xs = (x2 + 32) >> 6;
        if (x == xs)
            return;
        y += ((x * 64 + (yinc > 0 ? 32 : 0) - x1) * yinc) >> 6;
        for (; x < xs; ++x, y += yinc)
            Plot(raster, x, y >> 16, color);
    }
}

struct PointF
{
    double X, Y;
};

// The engine's ideas of equal coordinates: relatively within 1e-12; for points, also
// within 1e-12 of each other where one is zero.
bool FuzzyEqual(double a, double b)
{
    return std::fabs(a - b) * 1000000000000. <= std::min(std::fabs(a), std::fabs(b));
}

bool FuzzyEqual(PointF a, PointF b)
{
    const auto same
        = [](double u, double v) { return u == 0 || v == 0 ? std::fabs(u - v) <= 1e-12 : FuzzyEqual(u, v); };
    return same(a.X, b.X) && same(a.Y, b.Y);
}

// A directed segment, with the engine's arithmetic for its length and direction.
struct Segment
{
    PointF P1, P2;

    double Dx() const { return P2.X - P1.X; }
    double Dy() const { return P2.Y - P1.Y; }
    double Length() const { return std::sqrt(Dx() * Dx() + Dy() * Dy()); }
    void Translate(double dx, double dy)
    {
        P1 = {P1.X + dx, P1.Y + dy};
        P2 = {P2.X + dx, P2.Y + dy};
    }
    // Keeps the start and direction; a segment of no length stays as it is.
    void SetLength(double length)
    {
        const double old = Length();
        if (old > 0)
            P2 = {P1.X + length * (Dx() / old), P1.Y + length * (Dy() / old)};
    }
    Segment Normal() const { return {P1, {P1.X + Dy(), P1.Y + -Dx()}}; }
};

struct Cubic
{
    PointF P[4];

    // De Casteljau at the middle.
    std::pair<Cubic, Cubic> Halves() const
    {
        const auto mid = [](PointF a, PointF b) { return PointF{(a.X + b.X) * .5, (a.Y + b.Y) * .5}; };
        const PointF m12 = mid(P[0], P[1]), m23 = mid(P[1], P[2]), m34 = mid(P[2], P[3]);
        const PointF m123 = mid(m12, m23), m234 = mid(m23, m34);
        const PointF m = mid(m123, m234);
        return {Cubic{{P[0], m12, m123, m}}, Cubic{{m, m234, m34, P[3]}}};
    }
};

// The outline of a wide line, round ends as cubic curves, flattened into one closed
// polygon as the engine builds it: along one side, round the end, back along the other
// side and round the start.
class WideOutline
{
public:
    WideOutline(PointF a, PointF b, int width)
    {
        const double offset = width / 2.;

        Segment there = Side(a, b, offset);
        MoveTo(there.P1);
        LineTo(there.P2);
        Segment back = Side(b, a, offset);
        Cap(b, back, offset);
        LineTo(back.P2);
        Cap(a, there, offset);
        Close();
    }

    const std::vector<PointF> &Polygon() const { return polygon_; }

private:
    // The segment shifted by half the pen to its left, as seen on a raster with y down.
    static Segment Side(PointF from, PointF to, double offset)
    {
        Segment side{from, to};
        Segment normal = side.Normal();
        normal.SetLength(offset);
        side.Translate(normal.Dx(), normal.Dy());
        return side;
    }

    void MoveTo(PointF p)
    {
        Follow(p);
        polygon_.push_back(p);
    }

    void LineTo(PointF p)
    {
        Follow(p);
        polygon_.push_back(p);
    }

    void Follow(PointF p)
    {
        back2_ = back1_;
        back1_ = p;
    }

    void CubicTo(PointF c1, PointF c2, PointF end)
    {
        if (c2.X == end.X && c2.Y == end.Y)
            back2_ = c1.X == end.X && c1.Y == end.Y ? back1_ : c1;
        else
            back2_ = c2;
        Flatten(Cubic{{polygon_.back(), c1, c2, end}});
        back1_ = end;
    }

    // A half circle round `focal` from where the outline stands to the start of `next`,
    // as two quarters; the quarters' control lines are found from the last piece drawn.
    void Cap(PointF focal, const Segment &next, double offset)
    {
        if (FuzzyEqual(back1_.X, next.P1.X) && FuzzyEqual(back1_.Y, next.P1.Y))
            return;
        const Segment previous{back2_, back1_};
        Segment l1 = previous;
        l1.Translate(l1.Dx(), l1.Dy());
        l1.SetLength(Kappa * offset);
        Segment l2{focal, previous.P2};
        l2.Translate(-l2.Dy(), l2.Dx());
        l2.SetLength(Kappa * offset);
        CubicTo(l1.P2, l2.P2, l2.P1);
        l2 = Segment{l2.P1, {l2.P1.X - l2.Dx(), l2.P1.Y - l2.Dy()}};
        l1.Translate(next.P1.X - l1.P1.X, next.P1.Y - l1.P1.Y);
        CubicTo(l2.P2, l1.P2, l1.P1);
    }

    // Halves until both control points lie near the chord, at most nine times deep.
    void Flatten(const Cubic &curve)
    {
        Cubic stack[10];
        int levels[10];
        stack[0] = curve;
        levels[0] = 9;
        int top = 0;
        while (top >= 0) {
            const Cubic &c = stack[top];
            const double dy = c.P[3].Y - c.P[0].Y;
            const double dx = c.P[3].X - c.P[0].X;
            double l = std::fabs(dx) + std::fabs(dy);
            double d;
            if (l > 1.) {
                d = std::fabs(dx * (c.P[0].Y - c.P[1].Y) - dy * (c.P[0].X - c.P[1].X))
                    + std::fabs(dx * (c.P[0].Y - c.P[2].Y) - dy * (c.P[0].X - c.P[2].X));
            } else {
                d = std::fabs(c.P[0].X - c.P[1].X) + std::fabs(c.P[0].Y - c.P[1].Y) + std::fabs(c.P[0].X - c.P[2].X)
                    + std::fabs(c.P[0].Y - c.P[2].Y);
                l = 1.;
            }
            if (d < Flatness * l || levels[top] == 0) {
                polygon_.push_back(c.P[3]);
                --top;
            } else {
                const std::pair<Cubic, Cubic> halves = c.Halves();
                stack[top + 1] = halves.first;
                stack[top] = halves.second;
                levels[top + 1] = --levels[top];
                ++top;
            }
        }
    }

    void Close()
    {
        if (!FuzzyEqual(polygon_.back(), polygon_.front()))
            polygon_.push_back(polygon_.front());
    }

    std::vector<PointF> polygon_;
    PointF back1_{0, 0};
    PointF back2_{0, 0};
};

// The nearest 1/64 pixel, halves away from zero.
std::int64_t To26Dot6(double v)
{
    return std::int64_t(v * 64 + std::copysign(0.5, v * 64));
}

struct GridPoint
{
    std::int64_t X, Y;
};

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

// The piece of the segment within MaxLineReach of the origin, so that the fixed-point
// steps cannot overflow; false when none is.
bool CutToReach(PointF &a, PointF &b)
{
    const double reach = MaxLineReach;
    const double start[2] = {a.X, a.Y};
    const double step[2] = {b.X - a.X, b.Y - a.Y};
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 2; ++i) {
        if (step[i] == 0) {
            if (start[i] < -reach || start[i] > reach)
                return false;
            continue;
        }
        double low = (-reach - start[i]) / step[i];
        double high = (reach - start[i]) / step[i];
        if (low > high)
            std::swap(low, high);
        t0 = std::max(t0, low);
        t1 = std::min(t1, high);
        if (t0 > t1)
            return false;
    }
    a = {start[0] + step[0] * t0, start[1] + step[1] * t0};
    b = {start[0] + step[0] * t1, start[1] + step[1] * t1};
    return true;
}

void DrawWide(const TRaster &raster, TPoint from, TPoint to, int width, TPixel color)
{
    PointF a{double(from.X), double(from.Y)};
    PointF b{double(to.X), double(to.Y)};
    const auto beyond
        = [](TPoint p) { return std::abs(double(p.X)) > MaxLineReach || std::abs(double(p.Y)) > MaxLineReach; };
    if ((beyond(from) || beyond(to)) && !CutToReach(a, b))
        return;
    const WideOutline outline(a, b, width);
    std::vector<GridPoint> polygon;
    polygon.reserve(outline.Polygon().size());
    for (const PointF &p : outline.Polygon())
        polygon.push_back({To26Dot6(p.X), To26Dot6(p.Y)});
    ScanFill(raster, polygon).Fill(color);
}

} // namespace

void DrawLine(const TRaster &raster, TPoint from, TPoint to, int width, TPixel color)
{
    if (raster.Width <= 0 || raster.Height <= 0)
        return;
    if (width <= 1)
        DrawThin(raster, from, to, color);
    else
        DrawWide(raster, from, to, width, color);
}

TLineStroker OwnLineStroker()
{
    return [](const TRaster &raster, TPoint from, TPoint to, int width) {
        DrawLine(raster, from, to, width, 0xff000000u);
    };
}

void DrawCanvasLine(const TRaster &raster, TPoint from, TPoint to, int width, TPixel color)
{
    static TLineStamps stamps(OwnLineStroker());
    if (TLineStamps::Fits(from, to, width))
        stamps.Stamp(raster, from, to, width, color);
    else
        DrawLine(raster, from, to, width, color);
}
