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
    font_ = MakeFont(stored);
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

void LabelControl::Paint(PaintTarget &target)
{
    if (!transparent_)
        Fill(target.buffer.Pixels(), Intersected(bounds, target.clip), PixelOf(target.windowColor));
    const HDC dc = target.buffer.DC();
    const Selection font(dc, font_.Get() ? font_.Get() : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    const RECT area{bounds.Left, bounds.Top, bounds.Right(), bounds.Bottom()};
    ExtTextOutW(dc, bounds.Left, bounds.Top, ETO_CLIPPED, &area, shown_.c_str(), UINT(shown_.size()), nullptr);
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
