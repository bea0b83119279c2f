// SPDX-License-Identifier: MIT
// The colours of the curves in the plot, in the order in which "Start" uses them; after
// the fifth the cycle begins again.
#pragma once

#include "Colors.h"

#include <iterator>

constexpr TColor CurveBlue = RGBColor(91, 153, 247);
constexpr TColor CurveRed = RGBColor(247, 54, 10);
constexpr TColor CurvePink = RGBColor(247, 131, 150);
constexpr TColor CurveOrange = RGBColor(247, 140, 36);
constexpr TColor CurveGreen = RGBColor(56, 111, 51);

constexpr TColor CurveColors[] = {CurveBlue, CurveRed, CurvePink, CurveOrange, CurveGreen};
constexpr int CurveColorCount = static_cast<int>(std::size(CurveColors));
