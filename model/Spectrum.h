// SPDX-License-Identifier: MIT
// Samples Planck's radiance from 0.5 to 20 micrometres and maps it to plot pixels.
#pragma once

#include "PlotPoint.h"

#include <vector>

// The pen's starting point followed by the 195 points the curve is drawn through.
std::vector<PlotPoint> SpectrumPolyline(float T, int plotHeight);
