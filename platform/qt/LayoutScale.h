// SPDX-License-Identifier: MIT
// A window shown at another scale than designed: larger at the desktop's scale (2, 3), or
// smaller where the screen's work area cannot hold it even at 1. Each control keeps its
// designed geometry and font, in the layout's pixels, and shows them scaled. Everything the program computes with stays
// in the layout's pixels; only what is shown is scaled. At a scale of 1 the designed geometry and font are the
// control's own, so nothing is kept apart and nothing is lost to rounding.
#pragma once

#include <QEvent>
#include <QFont>
#include <QRect>

class QWidget;

// The scale the window of `control` (or the window itself) is shown at.
double LayoutScaleOf(const QWidget *control);
// Whether f is a whole scale above 1, at which each pixel of the layout is shown as f x f
// device pixels; other scales below 1 shrink it.
bool WholeScaleAbove1(double f);

// A designed rectangle at scale f: its edges are scaled and rounded, so that controls
// that meet at 1 still meet.
QRect ScaledRect(const QRect &designed, double f);
// A designed font at scale f: its pixel size scaled and rounded, never below 1 pixel.
QFont ScaledFont(const QFont &designed, double f);

QRect DesignedGeometry(const QWidget *control);
void SetDesignedGeometry(QWidget *control, const QRect &designed);
QFont DesignedFont(const QWidget *control);
void SetDesignedFont(QWidget *control, const QFont &designed);

// Shows the window's controls and its own font at scale f of their designed geometry and
// fonts; the window's own size is the caller's. Each control is sent LayoutScaleChanged
// once it is in its new place, for controls that size themselves to their content.
void ApplyLayoutScale(QWidget *window, double f);
extern const QEvent::Type LayoutScaleChanged;

// A window whose layout places its controls (a message box) shown at a whole scale n:
// its font n times as large, its controls drawn and measured as at a pixel ratio of n.
void ShowLaidOutAt(QWidget *window, int n);
