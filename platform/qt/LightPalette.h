// SPDX-License-Identifier: MIT
// The one look of the program's windows: dark text on the window's own colour, light
// buttons and slider, whatever palette a desktop's theme (GTK's, KDE's) gives Qt.
#pragma once

#include <QPalette>

class QColor;

// Qt's light palette, as Qt has it where no desktop theme gives one, with window as the
// window's colour. Every role of every colour group is set: on a window, it leaves its
// controls nothing to take from the application's palette, neither at start nor when the
// desktop changes its theme while the program runs.
QPalette LightPalette(const QColor &window);
