// SPDX-License-Identifier: MIT
// The desktop's scale kept to whole device pixels, as every toolkit's part shows a window
// designed in pixels: each of them as N x N device pixels.
#pragma once

// The desktop's scale rounded to the nearest whole number, halves down (1.5 -> 1, 1.625
// and 1.75 -> 2): the largest whole number whose pixels show what the desktop asks for
// without blurring. Never below 1.
int WholeScale(double desktopScale);

// The whole scale for a window of width x height pixels on a work area of workWidth x
// workHeight device pixels, lowered until the window fits, never below 1.
int FittingWholeScale(double desktopScale, int width, int height, int workWidth, int workHeight);

// The scale a centred window is shown at: the fitting whole scale where it is above 1;
// else 1, or less where the work area cannot hold the window even at 1 (a 640x480
// projector, a netbook's panel): the window shrunk to fit, its shape kept.
double WindowScale(double desktopScale, int width, int height, int workWidth, int workHeight);
