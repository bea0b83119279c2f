// SPDX-License-Identifier: MIT
// Colours stored as one number with blue in the high byte: blue * 65536 + green * 256 + red.
#pragma once

#include <cstdint>

using TColor = std::uint32_t;

constexpr TColor RGBColor(int red, int green, int blue)
{
    return static_cast<TColor>(red) | static_cast<TColor>(green) << 8 | static_cast<TColor>(blue) << 16;
}

// As a raster's pixel (Raster.h): 0xffRRGGBB.
constexpr std::uint32_t PixelOf(TColor color)
{
    return 0xff000000u | (color & 0xff) << 16 | (color & 0xff00) | (color >> 16 & 0xff);
}

constexpr TColor clBlack = RGBColor(0, 0, 0);
constexpr TColor clWhite = RGBColor(255, 255, 255);
// The system's face colour of buttons and dialogs.
constexpr TColor clBtnFace = RGBColor(240, 240, 240);
