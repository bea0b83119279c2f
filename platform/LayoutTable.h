// SPDX-License-Identifier: MIT
// Stored window layouts as data: the form's settings and one row per control, in
// creation order. Controls created later paint over earlier ones.
#pragma once

#include "Colors.h"
#include "FormStyle.h"
#include "StoredFont.h"

#include <vector>

enum class ControlKind { Image, Label, Shape, Button, TrackBar };

enum ControlOption : unsigned {
    coNone = 0,
    coTransparent = 1,  // labels: no background; images: the key colour is see-through
    coRightAligned = 2, // labels: keep the right edge when sizing to the text
    coAutoSize = 4,     // images: take the picture's size
    coHandCursor = 8,
};

class ControlOptions
{
public:
    constexpr ControlOptions(ControlOption option = coNone) : bits_(option) { }
    constexpr bool testFlag(ControlOption option) const
    {
        return option == coNone ? bits_ == 0 : (bits_ & option) == option;
    }
    constexpr ControlOptions operator|(ControlOptions other) const { return ControlOptions(bits_ | other.bits_); }

private:
    constexpr explicit ControlOptions(unsigned bits) : bits_(bits) { }
    unsigned bits_;
};

constexpr ControlOptions operator|(ControlOption a, ControlOption b)
{
    return ControlOptions(a) | ControlOptions(b);
}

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

// The rows that take the focus, as indexes, in their tab order. Of two rows with the same
// place in it, the later one takes that place and the earlier one none.
std::vector<int> TabOrder(const ControlRow *rows, int count);

// What a picture's path says it is, by its extension in any case.
enum class PictureFormat { Jpeg, Bitmap, Other };
PictureFormat PictureFormatOf(const char *path);
