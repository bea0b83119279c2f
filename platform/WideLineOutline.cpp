// SPDX-License-Identifier: MIT
// The stroker's steps in double, in the engine's order and with basic operations only, so
// that the outline's points come out the same to the last bit on every target.
#include "WideLineOutline.h"

#include <algorithm>
#include <cmath>
#include <utility>

using LineDrawing::PointF;

namespace {

// The control points' distance for a quarter circle of radius 1 drawn as a cubic curve.
const double Kappa = 0.5522847498;
// How far a curve may stray from its chord before it is split.
const double Flatness = 0.25;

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

// The polygon point by point; the last two points give the caps their direction.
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

    std::vector<PointF> TakePolygon() { return std::move(polygon_); }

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

} // namespace

std::vector<PointF> LineDrawing::WideLineOutline(PointF a, PointF b, int width)
{
    return WideOutline(a, b, width).TakePolygon();
}
