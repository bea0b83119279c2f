// SPDX-License-Identifier: MIT
// The environment Qt reads when the application object starts it: the desktop's scale
// taken into the program's hands on X11, fonts at the stored 96 pixels per inch, and the
// platform plugin chosen from the session.
#pragma once

#include <QByteArray>

// Before the application object exists: keeps fonts and the style at 96 dpi, prefers X11
// under Wayland, and there leaves the desktop's scale to the program (DesktopScale.h).
void PrepareQtEnvironment();

// The platform plugin for QT_QPA_PLATFORM, from that variable, WAYLAND_DISPLAY and DISPLAY:
// the user's choice if any, else X11 under Wayland where XWayland offers a display, else
// empty (Qt's own choice: Wayland where it is the only display, X11 otherwise).
QByteArray ChooseQtPlatform(const QByteArray &chosen, const QByteArray &waylandDisplay, const QByteArray &display);
