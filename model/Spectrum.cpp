// SPDX-License-Identifier: MIT
#include "Spectrum.h"

#include "Radiation.h"

#include <cmath>

namespace {

// Pixels per micrometre and per unit of radiance (after scaling by 1e11). The first
// point uses other factors than the rest, so the curve starts with a short stroke.
const double StartXScale = 10;
const double StartYScale = 3;
const double XScale = 35;
const double YScale = 2.8;

int MapX(float lambda, double scale)
{
    return static_cast<int>(std::trunc(static_cast<long double>(lambda) * scale));
}

// Formed in long double: in double precision a row at the left end of the curve flips
// for many temperatures below about 640 K.
int MapY(float radiance, int plotHeight, double scale)
{
    const long double radianceScale = std::pow(10.0, 11.0);
    return static_cast<int>(std::trunc(plotHeight - radianceScale * radiance * scale));
}

} // namespace

std::vector<QPoint> SpectrumPolyline(float T, int plotHeight)
{
    std::vector<QPoint> points;
    points.reserve(196);
    float lambda = 0.5f;
    while (lambda < 20) {
        const float b = SpectralRadiance(lambda, T);
        if (lambda == 0.5f)
            points.emplace_back(MapX(lambda, StartXScale), MapY(b, plotHeight, StartYScale));
        points.emplace_back(MapX(lambda, XScale), MapY(b, plotHeight, YScale));
        lambda = static_cast<float>(static_cast<long double>(lambda) + 0.1);
    }
    return points;
}
