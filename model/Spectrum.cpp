// SPDX-License-Identifier: MIT
#include "Spectrum.h"

#include "Extended.h"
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
    return TruncToInt(Extended(lambda) * scale);
}

// 10^11 (pow's double, exact) times the radiance first, then times the scale, then the
// difference from the plot's height: each step rounded to Extended's 64 bits, in this
// order, before the cut. In double a row at the left end of the curve flips for many
// temperatures below about 640 K, with a 113-bit mantissa for 249 temperatures from 300
// to 548 K (tst_spectrum's leftEnd and everyTemperature, tst_spectrum_derived).
int MapY(float radiance, int plotHeight, double scale)
{
    const Extended radianceScale = std::pow(10.0, 11.0);
    return TruncToInt(plotHeight - radianceScale * radiance * scale);
}

} // namespace

std::vector<PlotPoint> SpectrumPolyline(float T, int plotHeight)
{
    std::vector<PlotPoint> points;
    points.reserve(196);
    float lambda = 0.5f;
    while (lambda < 20) {
        const float b = SpectralRadiance(lambda, T);
        if (lambda == 0.5f)
            points.emplace_back(MapX(lambda, StartXScale), MapY(b, plotHeight, StartYScale));
        points.emplace_back(MapX(lambda, XScale), MapY(b, plotHeight, YScale));
        // The step is added in Extended and the sum cut to float: the sample wavelengths
        // (derive_spectrum.py's) are those of this double rounding.
        lambda = static_cast<float>(Extended(lambda) + 0.1);
    }
    return points;
}
