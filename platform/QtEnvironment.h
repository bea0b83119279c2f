// SPDX-License-Identifier: MIT
// The environment Qt reads when the application object starts it: the desktop's scale in
// whole pixels, fonts at the stored 96 pixels per inch, and the platform plugin chosen
// from the session.
#pragma once

#include <QByteArray>

// Before the application object exists: lets Qt take the desktop's scale, rounded half
// down, keeps fonts and the style at 96 dpi, and prefers X11 under Wayland.
void PrepareQtEnvironment();

// The platform plugin for QT_QPA_PLATFORM, from that variable, WAYLAND_DISPLAY and DISPLAY:
// the user's choice if any, else X11 under Wayland where XWayland offers a display, else
// empty (Qt's own choice: Wayland where it is the only display, X11 otherwise).
QByteArray ChooseQtPlatform(const QByteArray &chosen, const QByteArray &waylandDisplay, const QByteArray &display);
