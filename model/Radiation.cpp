// SPDX-License-Identifier: MIT
#include "Radiation.h"

#include "Extended.h"

#include <cmath>

namespace {

// h and k are the single-precision values of the textbook constants, widened.
const Extended PlanckH = Extended(6.625e-34f);
const Extended LightC = Extended(3e8);
const Extended BoltzmannK = Extended(1.38e-23f);
const double EulerE = 2.718281828459045;
const double StefanBoltzmannSigma = 5.67e-8;
const float WienB = 2900.0f;

} // namespace

long double WienPeakWavelength(float T)
{
    return static_cast<long double>(Extended(WienB) / T);
}

// The fourth power in double (exact for the slider's temperatures), the product with the
// double sigma rounded to 64 bits: in double the result differs (tst_radiation, 1500 K).
long double TotalEmittance(float T)
{
    return static_cast<long double>(Extended(std::pow(static_cast<double>(T), 4.0)) * StefanBoltzmannSigma);
}

float SpectralRadiance(float lambdaMicrometres, float T)
{
    // 10^-6 as pow's double (not exact), widened; the product rounded to 64 bits, then to
    // float: the sample wavelengths in metres of tst_spectrum_derived.
    const Extended micrometre = std::pow(10.0, -6.0);
    const float lambdaMetres = static_cast<float>(micrometre * lambdaMicrometres);
    const float nu = static_cast<float>(LightC / lambdaMetres);

    Extended a = (PlanckH * 2) * Extended(std::pow(static_cast<double>(nu), 3.0));
    a = a / Extended(std::pow(static_cast<double>(LightC), 2.0));

    // The exponent is cut to double and e^x taken by the C library's double pow, not
    // exp(x) nor in Extended: the radiances of tst_radiation and tst_spectrum_derived
    // are those of pow(EulerE, x) in double.
    const double x = static_cast<double>((PlanckH * nu / BoltzmannK) / T);
    // Below the smallest float the result quietly becomes a denormal or 0.
    return static_cast<float>(a * (1 / (Extended(std::pow(EulerE, x)) - 1)));
}
