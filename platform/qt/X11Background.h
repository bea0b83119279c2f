// SPDX-License-Identifier: MIT
// A black window without controls is nothing but black. On X11 the server fills the
// window with it from its background, so Qt keeps no image of the window (a full
// screen's worth for the backdrop), neither fills nor sends one, and the window is
// black at once.
#pragma once

#include "Colors.h"

class QWidget;

// Hands the painting of a black top-level window without child widgets to the X server
// and turns Qt's off. Does nothing and returns false for any other window, or off X11.
bool LetServerPaint(QWidget *window, TColor color);
