// SPDX-License-Identifier: MIT
// Black-body radiation: Wien's peak, Stefan–Boltzmann emittance, Planck's radiance.
// Temperatures in kelvin, wavelengths in micrometres. The roundings are part of the
// results: arithmetic is long double (x87 extended), marked values are stored as float.
#pragma once

long double WienPeakWavelength(float T);
long double TotalEmittance(float T);
float SpectralRadiance(float lambdaMicrometres, float T);
