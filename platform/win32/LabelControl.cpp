// SPDX-License-Identifier: MIT
#include "LabelControl.h"

#include "Fonts.h"
#include "Wide.h"

void LabelControl::SetCaption(const std::string &caption)
{
    caption_ = caption;
    shown_ = symbolFace_ ? SymbolToUnicode(Widen(caption)) : Widen(caption);
    AutoSize();
    Invalidate();
}

void LabelControl::SetFont(const FontSpec &stored)
{
    symbolFace_ = IsSymbolFace(stored.face);
    fontSpec_ = stored;
    font_ = MakeFont(stored);
    shownFont_.Reset();
    SetCaption(caption_);
}

void LabelControl::SetTransparent(bool transparent)
{
    transparent_ = transparent;
    Invalidate();
}

void LabelControl::SetLeft(int left)
{
    TRect place = bounds;
    place.Left = left;
    SetBounds(place);
    AutoSize();
}

// The text's advance (trailing spaces included, which the readouts rely on) by the
// font's cell height.
void LabelControl::AutoSize()
{
    const ScreenDC screen;
    const Selection font(screen.Get(), font_.Get() ? font_.Get() : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen.Get(), &metrics);
    SIZE size{0, 0};
    if (!shown_.empty())
        GetTextExtentPoint32W(screen.Get(), shown_.c_str(), int(shown_.size()), &size);
    TRect place = bounds;
    if (alignment_ == taRightJustify)
        place.Left = bounds.Right() - size.cx;
    place.Width = size.cx;
    place.Height = metrics.tmHeight;
    SetBounds(place);
}

// Scaled, the text is drawn in its font at N times the size, where it stands at N times
// its designed place.
HFONT LabelControl::ShownFont(int scale)
{
    if (scale == 1)
        return font_.Get();
    if (!shownFont_.Get() || shownScale_ != scale) {
        FontSpec shown = fontSpec_;
        shown.height *= scale;
        shownFont_ = MakeFont(shown);
        shownScale_ = scale;
    }
    return shownFont_.Get();
}

void LabelControl::Paint(PaintTarget &target)
{
    const TRect shown = Shown();
    if (!transparent_)
        Fill(target.buffer.Pixels(), Intersected(shown, target.clip), PixelOf(target.windowColor));
    const HDC dc = target.buffer.DC();
    const HFONT scaled = ShownFont(target.scale);
    const Selection font(dc, scaled ? scaled : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    // Not clipped to the label: scaled, hinting can make the text a pixel wider than N
    // times its designed width, and the last glyph would lose its edge.
    ExtTextOutW(dc, shown.Left, shown.Top, 0, nullptr, shown_.c_str(), UINT(shown_.size()), nullptr);
}

TLabel::TLabel(std::string name, std::unique_ptr<Impl> impl) : TControl(std::move(name), std::move(impl)) { }

void TLabel::SetCaption(const std::string &caption)
{
    ControlOf(this).SetCaption(caption);
}

std::string TLabel::Caption() const
{
    return ControlOf(this).Caption();
}

void TLabel::SetFont(const FontSpec &stored)
{
    ControlOf(this).SetFont(stored);
}

void TLabel::SetTransparent(bool transparent)
{
    ControlOf(this).SetTransparent(transparent);
}

bool TLabel::Transparent() const
{
    return ControlOf(this).Transparent();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    ControlOf(this).SetAlignment(alignment);
}

void TLabel::SetLeft(int left)
{
    ControlOf(this).SetLeft(left);
}
