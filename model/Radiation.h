// SPDX-License-Identifier: MIT
// Black-body radiation: Wien's peak, Stefan–Boltzmann emittance, Planck's radiance.
// Temperatures in kelvin, wavelengths in micrometres. The roundings are part of the
// results: arithmetic is Extended (x87 extended precision, Extended.h), marked values
// are stored as float. The readouts' results are handed out as long double, which holds
// them exactly where it has at least 64 bits; on armhf (where it is double) the readouts
// still show the same digits for every temperature the slider allows.
#pragma once

long double WienPeakWavelength(float T);
long double TotalEmittance(float T);
float SpectralRadiance(float lambdaMicrometres, float T);
