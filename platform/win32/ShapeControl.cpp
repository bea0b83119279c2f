// SPDX-License-Identifier: MIT
#include "ShapeControl.h"

// Paints a filled rectangle with a border inside its bounds, cut to the target's clip. The border
// goes on after the brush, which would otherwise cover it; at scale 2 each edge is two device
// pixels thick.
void ShapeControl::Paint(PaintTarget &target)
{
    const TPixel brush = PixelOf(Control ? Control->BrushColor : clWhite);
    const TPixel pen = PixelOf(Control ? Control->PenColor : clBlack);
    const TRaster &pixels = target.buffer.Pixels();
    const auto fill = [&](const TRect &rect, TPixel color) { Fill(pixels, Intersected(rect, target.clip), color); };
    const TRect r = Shown();
    const int line = target.scale; // one pixel of the layout
    fill(r, brush);
    fill({r.Left, r.Top, r.Width, line}, pen);
    fill({r.Left, r.Bottom() - line, r.Width, line}, pen);
    fill({r.Left, r.Top, line, r.Height}, pen);
    fill({r.Right() - line, r.Top, line, r.Height}, pen);
}

TShape::TShape(std::string name, std::unique_ptr<Impl> impl) : TControl(std::move(name), std::move(impl)) { }
