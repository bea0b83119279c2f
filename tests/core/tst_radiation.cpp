// SPDX-License-Identifier: MIT
// The three radiation formulas at the values the readouts and the plot depend on.
// Expected values are exact: long doubles as hex-float literals (64-bit mantissa times a
// power of two), worked out with exact rational arithmetic by derive_spectrum.py. None of
// the Wien or emittance results is representable in double, so an implementation that
// loses the extended precision anywhere fails here (e.g. the emittance at 1500 K in
// double is exactly 287043.75).
#include "Radiation.h"

#include <doctest/doctest.h>

#include <cstdio>
#include <ostream>

namespace {

// A long double compared exactly and shown in full, decimal and hex, when it differs.
struct Exact
{
    long double value;
};

bool operator==(Exact a, Exact b)
{
    return a.value == b.value;
}

std::ostream &operator<<(std::ostream &out, Exact e)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.21Lg (%La)", e.value, e.value);
    return out << text;
}

enum class Formula { WienPeak, Emittance, Radiance };

struct Result
{
    const char *name;
    Formula formula;
    int kelvin;
    float micrometres; // radiance only
    long double expected;
};

const Result Results[] = {
    // 2900 / T rounded to extended.
    {"Wien peak 1500 K = 1.9333...", Formula::WienPeak, 1500, 0.0f, 0xf777777777777777p-63L},
    {"Wien peak 300 K = 9.6666...", Formula::WienPeak, 300, 0.0f, 0x9aaaaaaaaaaaaaabp-60L},
    {"Wien peak 2000 K = 1.45", Formula::WienPeak, 2000, 0.0f, 0xb99999999999999ap-63L},

    // T^4 (exact) times the double nearest 5.67e-8, which lies a little below it.
    {"emittance 1500 K = 287043.74999999999076...", Formula::Emittance, 1500, 0.0f, 0x8c2877fffffffebbp-45L},
    {"emittance 300 K = 459.26999999999998522...", Formula::Emittance, 300, 0.0f, 0xe5a28f5c28f5c07bp-55L},
    {"emittance 2000 K = 907199.99999999997078...", Formula::Emittance, 2000, 0.0f, 0xdd7bfffffffffdfep-44L},

    // Float results. Far below the smallest normal float the value underflows to 0;
    // a little below, it must survive as a denormal, not be flushed.
    {"radiance 0.5 um 300 K underflows to 0", Formula::Radiance, 300, 0.5f, 0.0L},
    {"radiance 0.6 um 300 K is denormal", Formula::Radiance, 300, 0.6f, static_cast<long double>(0x1.6de8p-135f)},
    {"radiance 0.5 um 385 K is denormal", Formula::Radiance, 385, 0.5f, static_cast<long double>(0x1.bdbf1cp-127f)},
    // Samples where keeping the wavelength in metres or the frequency in extended
    // instead of storing them as float changes the last bit of the result.
    {"radiance at the 1.1 um sample, 1500 K", Formula::Radiance, 1500, 0x1.19999cp+0f,
        static_cast<long double>(0x1.a95846p-35f)},
    {"radiance at the 10 um sample, 2000 K", Formula::Radiance, 2000, 0x1.400004p+3f,
        static_cast<long double>(0x1.9e67e2p-32f)},
    {"radiance 3.4 um 1500 K = 6.383e-10", Formula::Radiance, 1500, 3.4f, static_cast<long double>(0x1.5eeeaap-31f)},
    {"radiance 2.6 um 2000 K = 1.5125e-9", Formula::Radiance, 2000, 2.6f, static_cast<long double>(0x1.9fbee2p-30f)},
};

long double Compute(const Result &row)
{
    // The temperature always arrives as the slider's integer converted to float.
    const float T = static_cast<float>(row.kelvin);
    switch (row.formula) {
    case Formula::WienPeak:
        return WienPeakWavelength(T);
    case Formula::Emittance:
        return TotalEmittance(T);
    case Formula::Radiance:
        break;
    }
    return SpectralRadiance(row.micrometres, T);
}

} // namespace

TEST_CASE("radiation formulas give the exact results")
{
    for (const Result &row : Results) {
        INFO(row.name);
        CHECK(Exact{Compute(row)} == Exact{row.expected});
    }
}
