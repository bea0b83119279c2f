// SPDX-License-Identifier: MIT
// Stored fonts (StoredFont.h) made for GDI.
#pragma once

#include "GdiObject.h"
#include "StoredFont.h"

#include <string>

// Sized in pixels as stored, whatever the screen's density: a negative height is the em
// size, a positive one the whole cell, as GDI takes them itself.
Font MakeFont(const FontSpec &stored);
// A height as above in a window shown smaller than designed: scaled, rounded, never 0
// (which would be GDI's default size).
int ShrunkFontHeight(int height, double shrink);

// The symbol face draws Greek letters at Latin places ("l" is lambda, "m" is mu). As on
// Linux, its texts are shown in Arial with the Greek letters themselves.
bool IsSymbolFace(const char *face);
std::wstring SymbolToUnicode(std::wstring text);
