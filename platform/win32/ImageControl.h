// SPDX-License-Identifier: MIT
// The image (Image.h) on Windows: a raster the form paints at the control's top left,
// optionally transparent, with a canvas that draws into it.
#pragma once

#include "Canvas.h"
#include "Image.h"
#include "Raster.h"
#include "Win32Control.h"

#include <memory>

class ImageControl : public TControl::Impl
{
public:
    using TControl::Impl::Impl;
    ~ImageControl() override;

    void SetPicture(TRasterBuffer picture);
    void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }
    void SetTransparent(bool transparent);
    bool Transparent() const { return transparent_; }
    void SetHandCursor(bool hand) { handCursor_ = hand; }
    TCanvas *Canvas();

    void Paint(PaintTarget &target) override;
    void Clicked() override;
    bool HandCursor() const override { return handCursor_; }
    long AccessibleRole() const override;

    TImage *Control = nullptr; // whose handler a click runs

private:
    // The picture, or the canvas's white raster of the control's size, made when first needed.
    const TRaster &Raster();
    void Changed(const TRect &rect) const;

    std::unique_ptr<TRasterBuffer> raster_;
    std::unique_ptr<TCanvas> canvas_;
    bool autoSize_ = false;
    bool transparent_ = false;
    bool handCursor_ = false;
};

inline ImageControl &ControlOf(const TImage *image)
{
    return static_cast<ImageControl &>(image->Toolkit());
}
