// SPDX-License-Identifier: MIT
#include "Radiation.h"

#include <cmath>

namespace {

// h and k are the single-precision values of the textbook constants, widened.
const long double PlanckH = static_cast<long double>(6.625e-34f);
const long double LightC = 3e8L;
const long double BoltzmannK = static_cast<long double>(1.38e-23f);
const double EulerE = 2.718281828459045;
const double StefanBoltzmannSigma = 5.67e-8;
const float WienB = 2900.0f;

} // namespace

long double WienPeakWavelength(float T)
{
    return static_cast<long double>(WienB) / T;
}

long double TotalEmittance(float T)
{
    return static_cast<long double>(std::pow(static_cast<double>(T), 4.0)) * StefanBoltzmannSigma;
}

float SpectralRadiance(float lambdaMicrometres, float T)
{
    const long double micrometre = std::pow(10.0, -6.0);
    const float lambdaMetres = static_cast<float>(micrometre * lambdaMicrometres);
    const float nu = static_cast<float>(LightC / lambdaMetres);

    long double a = (PlanckH * 2) * static_cast<long double>(std::pow(static_cast<double>(nu), 3.0));
    a = a / static_cast<long double>(std::pow(static_cast<double>(LightC), 2.0));

    const double x = static_cast<double>((PlanckH * nu / BoltzmannK) / T);
    // Below the smallest float the result quietly becomes a denormal or 0.
    return static_cast<float>(a * (1 / (static_cast<long double>(std::pow(EulerE, x)) - 1)));
}
