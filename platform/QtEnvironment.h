// SPDX-License-Identifier: MIT
// The environment Qt reads when the application object starts it: pixel sizes kept as
// stored, and the platform plugin chosen from the session.
#pragma once

#include <QByteArray>

// Turns off the pixel-density scaling of Qt before the application object exists, so
// windows and fonts keep their stored pixel sizes, and prefers X11 under Wayland.
void PrepareQtEnvironment();

// The platform plugin for QT_QPA_PLATFORM, from that variable, WAYLAND_DISPLAY and DISPLAY:
// the user's choice if any, else X11 under Wayland where XWayland offers a display, else
// empty (Qt's own choice: Wayland where it is the only display, X11 otherwise).
QByteArray ChooseQtPlatform(const QByteArray &chosen, const QByteArray &waylandDisplay, const QByteArray &display);
