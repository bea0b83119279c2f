// SPDX-License-Identifier: MIT
#include "ShapeControl.h"

void ShapeControl::Paint(PaintTarget &target)
{
    const TPixel brush = PixelOf(Control ? Control->BrushColor : clWhite);
    const TPixel pen = PixelOf(Control ? Control->PenColor : clBlack);
    const TRaster &pixels = target.buffer.Pixels();
    const auto fill = [&](const TRect &rect, TPixel color) { Fill(pixels, Intersected(rect, target.clip), color); };
    const TRect r = bounds;
    fill(r, brush);
    // The outline, one pixel wide.
    fill({r.Left, r.Top, r.Width, 1}, pen);
    fill({r.Left, r.Bottom() - 1, r.Width, 1}, pen);
    fill({r.Left, r.Top, 1, r.Height}, pen);
    fill({r.Right() - 1, r.Top, 1, r.Height}, pen);
}

TShape::TShape(std::string name, std::unique_ptr<Impl> impl) : TControl(std::move(name), std::move(impl)) { }
