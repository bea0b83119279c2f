// SPDX-License-Identifier: MIT
// The dots per inch an X11 desktop asks programs to draw at, by the rule of Qt's own X11
// platform: QT_FONT_DPI where set, else XSETTINGS' Xft/DPI (GNOME, Xfce), else the X
// resource Xft.dpi (KDE, MATE, xrdb), else 96.
#pragma once

#include <QByteArray>
#include <functional>
#include <optional>

class QObject;

// Xft/DPI from the XSETTINGS property's bytes (in 1/1024 dpi there); none where it is
// missing, not positive, or the bytes are not well formed.
std::optional<double> XSettingsDpi(const QByteArray &settings);
// Xft.dpi from the X resources (RESOURCE_MANAGER's text); none where missing or not positive.
std::optional<double> XResourcesDpi(const QByteArray &resources);

// The desktop's dots per inch as the X server says now; 96 off X11.
double DesktopDpi();

// Calls `changed` soon after the desktop's dots per inch may have changed on the X server
// (the settings daemon's or the resources' change), while `context` lives.
void WatchDesktopDpi(QObject *context, const std::function<void()> &changed);
