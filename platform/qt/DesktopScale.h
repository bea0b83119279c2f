// SPDX-License-Identifier: MIT
// The desktop's scale, kept to whole device pixels: a window designed in pixels shows each
// of them as N x N device pixels, or smaller where the screen's work area cannot hold it
// even at 1. The program shows its windows at that scale itself (LayoutScale.h), so that
// one rule holds whatever the scale's source, and a change of it is followed while the
// program runs; on X11, Qt itself is left to draw at 1.
#pragma once

#include "WholeScale.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class QObject;
class QScreen;

// The scale for a window of `designed` pixels on a work area of `workArea` device pixels:
// the whole scale, lowered until the window fits, never below 1.
double FittingScale(double desktopScale, QSize designed, QSize workArea);

// Where even a scale of 1 leaves a window of `designed` pixels larger than `workArea`, the
// largest scale below 1 at which it fits; else 1.
double ShrinkingScale(QSize designed, QSize workArea);

// The scale a window of `designed` pixels is shown at: the fitting whole scale, or where
// that is 1 and still too large, the shrinking one.
double WindowScale(double desktopScale, QSize designed, QSize workArea);

// Qt's variables for the scale as the session set them: QT_SCALE_FACTOR (MATE, a user),
// QT_SCREEN_SCALE_FACTORS (KDE Plasma) and QT_ENABLE_HIGHDPI_SCALING (0: the desktop's dots
// per inch do not count).
struct ScaleVariables
{
    double globalFactor = 1;
    QString screenFactors;
    bool dotsPerInchCount = true;
};
ScaleVariables ReadScaleVariables(
    const QByteArray &scaleFactor, const QByteArray &screenFactors, const QByteArray &enableHighDpiScaling);

// A screen's factor from a QT_SCREEN_SCALE_FACTORS list ("2", "1;2" by the screens'
// order, "HDMI-1=2;DP-1=1" by name); none where the list has none for the screen.
std::optional<double> ScreenFactor(const QString &list, const QString &screenName, int screenIndex);

// The desktop's scale for one screen, as Qt would take it: QT_SCALE_FACTOR times the
// screen's own factor, or where it has none, times the desktop's dots per inch over 96.
double DesktopScale(const ScaleVariables &variables, double dotsPerInch, const QString &screenName, int screenIndex);

// Before Qt starts, on X11: takes the scale from the session's variables into the
// program's hands and has Qt draw at 1.
void TakeOverDesktopScale();
// The desktop's scale for `screen` now; 1 where the program does not scale (Wayland,
// offscreen), since there the platform's own scale stands.
double DesktopScaleOf(QScreen *screen);
// Calls `changed` after the desktop's scale may have changed while the program runs.
void WatchDesktopScale(QObject *context, const std::function<void()> &changed);
