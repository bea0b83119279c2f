// SPDX-License-Identifier: MIT
// Samples Planck's radiance from 0.5 to 20 micrometres and maps it to plot pixels.
#pragma once

#include <QPoint>
#include <vector>

// The pen's starting point followed by the 195 points the curve is drawn through.
std::vector<QPoint> SpectrumPolyline(float T, int plotHeight);
