// SPDX-License-Identifier: MIT
// An image control: shows a picture at its top left, optionally transparent, and offers a
// canvas that draws into its raster. Its raster is in the layout's pixels; where the
// window is scaled it is shown scaled.
#pragma once

#include "Canvas.h"
#include "Control.h"

#include <functional>

class TImage : public TControl
{
public:
    TImage(std::string name, std::unique_ptr<Impl> impl);

    // Pixels of the key colour, the colour of the raster's bottom-left pixel, are not painted.
    void SetTransparent(bool transparent);
    bool Transparent() const;

    // The canvas of the raster. Without a picture, the raster is white and of the
    // control's size, made when it is first drawn on, read or shown opaque.
    TCanvas *Canvas();

    std::function<void()> OnClick;
};
