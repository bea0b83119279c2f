// SPDX-License-Identifier: MIT
// Black-body radiation: Wien's peak, Stefan–Boltzmann emittance, Planck's radiance.
// Temperatures in kelvin, wavelengths in micrometres. The roundings are part of the
// results: arithmetic is long double (x87 extended), marked values are stored as float.
#pragma once

#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
    "the results are those of long double as x87 extended precision, with a 64-bit mantissa");

long double WienPeakWavelength(float T);
long double TotalEmittance(float T);
float SpectralRadiance(float lambdaMicrometres, float T);
