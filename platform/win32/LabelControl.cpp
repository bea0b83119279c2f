// SPDX-License-Identifier: MIT
#include "LabelControl.h"

#include "Fonts.h"
#include "Wide.h"

#include <oleacc.h>
#include <vector>

long LabelControl::AccessibleRole() const
{
    return ROLE_SYSTEM_STATICTEXT;
}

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

// Scaled, the text is drawn in its font at N times the size, each glyph at N times where
// the designed font puts it: hinting snaps each glyph's advance to whole pixels, so the
// scaled text's own widths would not meet the superscripts and units placed beside it.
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
    const std::vector<INT> advances = ScaledAdvances(target.scale);
    // Not clipped to the label: scaled, a glyph's ink may reach a pixel past N times the
    // designed width, and the last one would lose its edge.
    ExtTextOutW(dc, shown.Left, shown.Top, 0, nullptr, shown_.c_str(), UINT(shown_.size()),
        advances.empty() ? nullptr : advances.data());
}

// The designed font's advance of each character, times the scale; none at 1.
std::vector<INT> LabelControl::ScaledAdvances(int scale) const
{
    if (scale == 1 || shown_.empty())
        return {};
    const ScreenDC screen;
    const Selection font(screen.Get(), font_.Get() ? font_.Get() : GetStockObject(DEFAULT_GUI_FONT));
    std::vector<INT> ends(shown_.size());
    SIZE size{};
    if (!GetTextExtentExPointW(screen.Get(), shown_.c_str(), int(shown_.size()), 0, nullptr, ends.data(), &size))
        return {};
    std::vector<INT> advances(ends.size());
    for (std::size_t i = 0; i < ends.size(); ++i)
        advances[i] = (ends[i] - (i > 0 ? ends[i - 1] : 0)) * scale;
    return advances;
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
