// SPDX-License-Identifier: MIT
// The desktop's scale, as Qt reads it from the session, kept to whole device pixels: a
// window designed in pixels shows each of them as N x N device pixels, or smaller where
// the screen's work area cannot hold it even at 1.
#pragma once

#include <QSize>

class QScreen;

// The desktop's scale rounded half down (1.5 -> 1, 1.75 -> 2): the largest whole number
// whose pixels show what the desktop asks for without blurring. Never below 1.
int WholeScale(double desktopScale);

// The scale for a window of `designed` pixels on a work area of `workArea` device pixels:
// the whole scale, lowered until the window fits, never below 1.
double FittingScale(double desktopScale, QSize designed, QSize workArea);

// Where even a scale of 1 leaves a window of `designed` pixels larger than `workArea`, the
// largest scale below 1 at which it fits; else 1.
double ShrinkingScale(QSize designed, QSize workArea);

// Sets the device pixel ratio of `screen` so that a window of `designed` pixels fits its
// work area at the desktop's scale, rounded as above (X11; on Wayland the compositor's
// output scale stands). Returns whether the ratio changed.
bool FitScreenScale(QScreen *screen, QSize designed);
