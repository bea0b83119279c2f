// SPDX-License-Identifier: MIT
#include "MainLayout.h"

namespace {

// Keeps the main window's stored design as constant data: short names for kinds, fonts and the
// slider's settings feed a table with one row per control. TForm1's constructor hands the table to
// LoadLayout, then looks up its fields by the names in the rows and throws if a control is absent
// or of another type, so a renamed row or changed kind needs the matching field and Bind call
// changed too. Handler names must likewise match the rows of MainHandlers. Main.h lists the
// controls in the same order as the rows, which is their creation order.
const ControlKind Img = ControlKind::Image;
const ControlKind Lbl = ControlKind::Label;
const ControlKind Shp = ControlKind::Shape;
const ControlKind Btn = ControlKind::Button;
// The slider's row is the one that carries a pointer in the last column; the other kinds have
// nullptr there.
const ControlKind Trk = ControlKind::TrackBar;

// Rows other than labels use the form's font; this is it.
const FontSpec DefaultFont{};
// Main text size, also used by the two result labels. Their "?" is more than decoration:
// ResultText compares the caption with it to report that nothing has been computed yet.
const FontSpec Arial27{"Arial", -27, fsRegular};
// For the small signs beside the larger text: the "c" under E sits at top 183 against 168 for its
// line, and the "2" of the square metre is raised to 164.
const FontSpec Arial19{"Arial", -19, fsRegular};
// The Symbol font shows Latin letters as Greek ones, so the content "l =" appears as a lambda;
// with an ordinary font the row would show a plain l.
const FontSpec Symbol40{"Symbol", -40, fsRegular};
const FontSpec Symbol27{"Symbol", -27, fsRegular};
// Shows "m" as an italic mu. Label21 uses it to fill the gap left in "[   m]": it starts at 750,
// inside Label20, which runs from 744 to 792. Being transparent, it leaves the brackets visible.
const FontSpec Symbol27Italic{"Symbol", -27, fsItalic};
// Exponents of the vertical axis title. Label5 leaves blanks in its text, and the transparent
// labels "-10", "-3" and "-1" are laid over them, so a change to that text or its font moves the
// gaps away from the exponents.
const FontSpec Narrow17{"Arial Narrow", -17, fsRegular};
// Numbers along both axes. Those of the vertical axis share a right edge at 35: 17 + 18 for "10",
// and 26 + 9 for "5" and "0".
const FontSpec Narrow19{"Arial Narrow", -19, fsRegular};
const FontSpec Narrow21{"Arial Narrow", -21, fsRegular};
const FontSpec Narrow27{"Arial Narrow", -27, fsRegular};

// The row stores this object's address, so it must live as long as the table. The range 300 to
// 2000 is repeated in the limits Button1Click checks and in the slider's spoken description, and
// the start value 1500 in the caption of lblT; change them together.
const TrackBarSpec Temperature{300, 2000, 1500, 100, 1, 2};

} // namespace

// The 800 by 600 client area bounds the coordinates in the table below, and the benchmark windows
// take their size from it. The face colour given here does not last: the constructor sets
// MainWindowColor after loading the layout.
const FormSettings MainFormSettings{
    "Form1", bsNone, clBtnFace, 77, 91, 800, 600, poScreenCenter, wsNormal, DefaultFont};

// clang-format off
const ControlRow MainLayout[34] = {
//   name        kind left  top width height  content                 font            options                          handler          tab  slider
    {"IMG",       Img,  40,  56, 700, 497, "",                       DefaultFont,    coTransparent,                   "",              -1, nullptr},
    {"Label1",    Lbl, 504,   0,  90,  32, "Teplota",                Arial27,        coNone,                          "",              -1, nullptr},
    {"Image1",    Img, 776,   8,  10,  10, ":/closebox.bmp",         DefaultFont,    coAutoSize | coHandCursor,       "Image1Click",   -1, nullptr},
    {"Image2",    Img,   8,   8, 238,  27, ":/heading.jpg",          DefaultFont,    coAutoSize,                      "",              -1, nullptr},
    {"Label3",    Lbl, 504, 112,  54,  49, "l =",                    Symbol40,       coTransparent,                   "",              -1, nullptr},
    {"Label4",    Lbl, 524, 144,  16,  22, "m",                      Arial19,        coTransparent,                   "",              -1, nullptr},
    {"lblLm1",    Lbl, 579, 128,  15,  34, "m",                      Symbol27Italic, coTransparent,                   "",              -1, nullptr},
    {"lblLm2",    Lbl, 597, 129,  22,  32, "m",                      Arial27,        coTransparent,                   "",              -1, nullptr},
    {"Label7",    Lbl, 504, 168,  50,  32, "E  =",                   Arial27,        coNone,                          "",              -1, nullptr},
    {"lblEc1",    Lbl, 576, 168,  58,  32, "W/m",                    Arial27,        coNone,                          "",              -1, nullptr},
    {"Label9",    Lbl, 523, 183,  10,  22, "c",                      Arial19,        coNone,                          "",              -1, nullptr},
    {"lblEc2",    Lbl, 635, 164,  11,  22, "2",                      Arial19,        coNone,                          "",              -1, nullptr},
    {"lblLm",     Lbl, 562, 128,  15,  32, "?",                      Arial27,        coNone,                          "",              -1, nullptr},
    {"lblEc",     Lbl, 560, 168,  15,  32, "?",                      Arial27,        coNone,                          "",              -1, nullptr},
    {"Shape1",    Shp,  39,  54,   2, 500, "",                       DefaultFont,    coNone,                          "",              -1, nullptr},
    {"Shape2",    Shp,  39, 552, 700,   2, "",                       DefaultFont,    coNone,                          "",              -1, nullptr},
    {"Label5",    Lbl,  16,  48, 202,  32, "H [10    J.m  .s  ]",    Arial27,        coNone,                          "",              -1, nullptr},
    {"Label6",    Lbl, 720, 560,  16,  34, "l",                      Symbol27,       coNone,                          "",              -1, nullptr},
    {"Label8",    Lbl,  17,  92,  18,  23, "10",                     Narrow19,       coNone,                          "",              -1, nullptr},
    {"Label10",   Lbl,  26, 536,   9,  23, "0",                      Narrow19,       coNone,                          "",              -1, nullptr},
    {"Label11",   Lbl, 158,  46,  13,  22, "-3",                     Narrow17,       coTransparent,                   "",              -1, nullptr},
    {"Label12",   Lbl, 198,  46,  13,  22, "-1",                     Narrow17,       coTransparent,                   "",              -1, nullptr},
    {"Label13",   Lbl,  82,  48,  21,  22, "-10",                    Narrow17,       coTransparent,                   "",              -1, nullptr},
    {"Label14",   Lbl,  26, 314,   9,  23, "5",                      Narrow19,       coRightAligned,                  "",              -1, nullptr},
    {"lblT",      Lbl, 510,  37,  56,  25, "1500 K",                 Narrow21,       coNone,                          "",              -1, nullptr},
    {"Label16",   Lbl,  41, 556,   9,  23, "0",                      Narrow19,       coNone,                          "",              -1, nullptr},
    {"Label17",   Lbl, 209, 556,   9,  23, "3",                      Narrow19,       coNone,                          "",              -1, nullptr},
    {"Label18",   Lbl, 426, 556,   9,  23, "6",                      Narrow19,       coNone,                          "",              -1, nullptr},
    {"Label19",   Lbl, 643, 557,   9,  23, "9",                      Narrow19,       coNone,                          "",              -1, nullptr},
    {"Label20",   Lbl, 744, 560,  48,  31, "[   m]",                 Narrow27,       coNone,                          "",              -1, nullptr},
    {"Label21",   Lbl, 750, 560,  15,  34, "m",                      Symbol27Italic, coTransparent,                   "",              -1, nullptr},
    {"Button1",   Btn, 504, 208,  75,  25, "Start",                  DefaultFont,    coNone,                          "Button1Click",   0, nullptr},
    {"Button4",   Btn, 616, 208,  75,  25, "Reset",                  DefaultFont,    coNone,                          "Button4Click",   1, nullptr},
    {"TrackBar1", Trk, 504,  64, 150,  45, "",                       DefaultFont,    coNone,                          "TrackBar1Change", 2, &Temperature},
};
// clang-format on
