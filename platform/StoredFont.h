// SPDX-License-Identifier: MIT
// Fonts as the stored layouts name them: a face, a height and a style.
#pragma once

enum FontStyle { fsRegular = 0, fsBold = 1, fsItalic = 2 };

// As made without values: the forms' default font, 11 pixels of the old dialog face.
struct FontSpec
{
    const char *face = "MS Sans Serif";
    // Negative: the character height in pixels without internal leading (the em size).
    // Positive: the height of the whole character cell.
    int height = -11;
    int style = fsRegular;
};
