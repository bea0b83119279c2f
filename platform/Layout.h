// SPDX-License-Identifier: MIT
// Stored window layouts: the form's settings and one row per control, in creation
// order. Controls created later paint over earlier ones.
#pragma once

#include "Colors.h"
#include "Fonts.h"
#include "Form.h"

#include <QByteArray>
#include <QFlags>
#include <QString>

enum class ControlKind { Image, Label, Shape, Button, TrackBar };

enum ControlOption : unsigned {
    coNone = 0,
    coTransparent = 1,  // labels: no background; images: the key colour is see-through
    coRightAligned = 2, // labels: keep the right edge when sizing to the text
    coAutoSize = 4,     // images: take the picture's size
    coHandCursor = 8,
};
Q_DECLARE_FLAGS(ControlOptions, ControlOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(ControlOptions)

struct TrackBarSpec
{
    int min = 0;
    int max = 10;
    int position = 0;
    int frequency = 1; // a tick every this many units
    int lineSize = 1;  // arrow keys
    int pageSize = 2;  // page keys
};

struct ControlRow
{
    const char *name;
    ControlKind kind;
    int left, top, width, height;
    // Labels and buttons: the caption (UTF-8). Images: the picture's resource path, or "".
    const char *content;
    // Labels: their font. Others use the form's font.
    FontSpec font;
    ControlOptions options;
    // Name of the form's slot run on a click (images, buttons) or change (slider), or "".
    const char *handler;
    int tabOrder;                 // -1: not in the tab order
    const TrackBarSpec *trackBar; // sliders only
};

struct FormSettings
{
    const char *caption;
    TBorderStyle borderStyle;
    TColor color;
    int left, top, clientWidth, clientHeight;
    TPosition position;
    TWindowState windowState;
    FontSpec font;
};

// Applies the settings, creates the controls (named after their rows) and binds their
// handlers. Raises Exception for a picture that cannot be read or a handler the form lacks.
void LoadLayout(TForm *form, const FormSettings &settings, const ControlRow *rows, int count);

template <int N> void LoadLayout(TForm *form, const FormSettings &settings, const ControlRow (&rows)[N])
{
    LoadLayout(form, settings, rows, N);
}

// A form without controls.
inline void LoadLayout(TForm *form, const FormSettings &settings)
{
    LoadLayout(form, settings, nullptr, 0);
}

// Reads a picture's bytes; replaceable so that tests can hand in a broken picture.
extern QByteArray (*ReadPictureData)(const QString &path);
