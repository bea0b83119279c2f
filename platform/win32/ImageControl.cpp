// SPDX-License-Identifier: MIT
#include "ImageControl.h"

#include "EventHandler.h"
#include "FormWindow.h"
#include "RasterCanvas.h"

#include <algorithm>
#include <oleacc.h>

// Keeps an image's raster and copies it into the form's paint buffer, enlarged by a whole factor
// and optionally leaving out a key colour. The raster comes from SetPicture or is made white when
// the canvas first needs it. Drawing on the canvas reports a rectangle to Changed, which has the
// form repaint that part.
ImageControl::~ImageControl() = default;

void ImageControl::SetPicture(TRasterBuffer picture)
{
    raster_ = std::make_unique<TRasterBuffer>(std::move(picture));
    if (autoSize_)
        SetBounds({bounds.Left, bounds.Top, raster_->Raster().Width, raster_->Raster().Height});
    Invalidate();
}

void ImageControl::SetTransparent(bool transparent)
{
    transparent_ = transparent;
    Invalidate();
}

const TRaster &ImageControl::Raster()
{
    // At least 1 x 1, even for a control without size, because Paint reads a pixel of the bottom
    // row.
    if (!raster_)
        raster_
            = std::make_unique<TRasterBuffer>(std::max(1, bounds.Width), std::max(1, bounds.Height), PixelOf(clWhite));
    return raster_->Raster();
}

TCanvas *ImageControl::Canvas()
{
    // The canvas gets a function that looks the raster up, as SetPicture may replace the raster
    // later.
    if (!canvas_)
        canvas_ = std::make_unique<TCanvas>(
            CanvasOn([this]() -> const TRaster & { return Raster(); }, [this](const TRect &rect) { Changed(rect); }));
    return canvas_.get();
}

void ImageControl::Changed(const TRect &rect) const
{
    // Clipped to the raster, then moved to the form's layout pixels: column 10 of an image at 100
    // is 110. The form applies the scale.
    const TRect clipped = Intersected(rect, raster_->Raster().Bounds());
    form.Invalidate({bounds.Left + clipped.Left, bounds.Top + clipped.Top, clipped.Width, clipped.Height});
}

// Transparent, pixels of the key colour, that of the raster's bottom-left pixel, are left
// as they are. Scaled, each pixel is a block of N x N device pixels.
void ImageControl::Paint(PaintTarget &target)
{
    // A canvas's white raster not yet drawn on shows only where it is opaque.
    if (!raster_ && canvas_ && !transparent_)
        Raster();
    if (!raster_)
        return;
    const TRaster &from = raster_->Raster();
    const TRaster &to = target.buffer.Pixels();
    const int n = target.scale;
    const TRect place = Shown();
    const TRect picture{place.Left, place.Top, from.Width * n, from.Height * n};
    // Keeps the indices below inside both rasters; a picture larger than the control is cut, not
    // shrunk.
    const TRect shown = Intersected(Intersected(picture, place), target.clip);
    const TPixel key = from.Row(from.Height - 1)[0];
    for (int y = shown.Top; y < shown.Bottom(); ++y) {
        // With n 2 and a top of 20, rows 22 and 23 both read source row 1.
        const TPixel *source = from.Row((y - place.Top) / n);
        TPixel *row = to.Row(y);
        for (int x = shown.Left; x < shown.Right(); ++x) {
            const TPixel pixel = source[(x - place.Left) / n];
            if (!transparent_ || !SameColor(pixel, key))
                row[x] = pixel;
        }
    }
}

// An image that does something when clicked is a button to a screen reader.
long ImageControl::AccessibleRole() const
{
    return Control && Control->OnClick ? ROLE_SYSTEM_PUSHBUTTON : ROLE_SYSTEM_GRAPHIC;
}

void ImageControl::Clicked()
{
    if (Control)
        RunHandler(Control->OnClick);
}

TImage::TImage(std::string name, std::unique_ptr<Impl> impl) : TControl(std::move(name), std::move(impl)) { }

void TImage::SetTransparent(bool transparent)
{
    ControlOf(this).SetTransparent(transparent);
}

bool TImage::Transparent() const
{
    return ControlOf(this).Transparent();
}

TCanvas *TImage::Canvas()
{
    return ControlOf(this).Canvas();
}
