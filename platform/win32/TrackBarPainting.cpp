// SPDX-License-Identifier: MIT
// The slider in light colours, as Windows' classic trackbar with its tick marks below:
// a sunken channel, a raised thumb pointing down at the ticks, every part N times as
// large in a window at scale N. Where the parts are comes from the trackbar itself, which
// moves the thumb and takes the clicks.
#include "TrackBarControl.h"

#include "FormWindow.h"
#include "LightControls.h"

namespace {

// The thumb's length across the channel, in the layout's pixels: the trackbar's own at 96 dpi.
const int ThumbLength = 21;
// The channel's thickness: two bevel lines each side.
const int ChannelUnits = 4;
// Tick marks: from two units below the thumb, three long, at the ends of the range four.
const int TickGap = 2, TickLength = 3, EndTickLength = 4;

void PaintChannel(const UnitPainter &painter, const RECT &channel)
{
    const int u = painter.Unit();
    const LONG middle = (channel.top + channel.bottom) / 2;
    const RECT groove{channel.left, middle - ChannelUnits / 2 * u, channel.right, middle + ChannelUnits / 2 * u};
    painter.Fill(painter.Bevel(painter.Bevel(groove, SunkenOuter), SunkenInner), LightColour::Highlight);
}

// Raised as a button is, its lower end a point made of rows one unit narrower each side.
void PaintThumb(const UnitPainter &painter, const RECT &thumb)
{
    const int u = painter.Unit();
    const POINT origin{thumb.left, thumb.top};
    const int columns = (thumb.right - thumb.left) / u, rows = (thumb.bottom - thumb.top) / u;
    const int pointRows = columns / 2, body = rows - pointRows;
    using namespace LightColour;
    painter.FillUnits(origin, 0, 0, columns, body, Face);
    painter.FillUnits(origin, 0, 0, columns - 1, 1, Highlight);
    painter.FillUnits(origin, 0, 1, 1, body - 1, Highlight);
    painter.FillUnits(origin, 1, 1, columns - 3, 1, Light);
    painter.FillUnits(origin, 1, 2, 1, body - 2, Light);
    painter.FillUnits(origin, columns - 2, 1, 1, body - 1, Shadow);
    painter.FillUnits(origin, columns - 1, 0, 1, body, DarkShadow);
    for (int row = 1; row <= pointRows; ++row) {
        const int left = row, right = columns - 1 - row, y = body - 1 + row;
        painter.FillUnits(origin, left, y, right - left + 1, 1, Face);
        painter.FillUnits(origin, left, y, 1, 1, Highlight);
        if (left + 1 <= right)
            painter.FillUnits(origin, left + 1, y, 1, 1, Light);
        if (right - 1 >= left)
            painter.FillUnits(origin, right - 1, y, 1, 1, Shadow);
        painter.FillUnits(origin, right, y, 1, 1, DarkShadow);
    }
}

} // namespace

// At scale N the light thumb is N times as long, so that the trackbar's own thumb, which
// the mouse drags, is where it is drawn; the themed one keeps the length the system gives it.
void TrackBarControl::Restyled()
{
    const LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
    if (form.LightControls()) {
        SetWindowLongPtrW(window_, GWL_STYLE, style | TBS_FIXEDLENGTH);
        SendMessageW(window_, TBM_SETTHUMBLENGTH, WPARAM(ThumbLength * form.Scale()), 0);
    } else if (style & TBS_FIXEDLENGTH) {
        SendMessageW(window_, TBM_SETTHUMBLENGTH, WPARAM(systemThumb_), 0);
        SetWindowLongPtrW(window_, GWL_STYLE, style & ~TBS_FIXEDLENGTH);
    }
}

bool TrackBarControl::PaintLight(HDC dc, const RECT &client) const
{
    const UnitPainter painter(dc, form.Scale());
    // The window's colour, as the trackbar itself asks for it (WM_CTLCOLORSTATIC).
    painter.Fill(client, COLORREF(form.Color()));
    RECT channel{}, thumb{};
    SendMessageW(window_, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    SendMessageW(window_, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    PaintChannel(painter, channel);
    PaintTicks(painter, channel, thumb);
    PaintThumb(painter, thumb);
    if (GetFocus() == window_ && ShowsFocus(window_))
        painter.FocusDots(client);
    return true;
}

// Each tick where the thumb's middle is at its value, the first and last at the ends of
// the range (the trackbar's own TBM_GETTICPOS is not trusted: wine 8's is off by some
// pixels).
void TrackBarControl::PaintTicks(const UnitPainter &painter, const RECT &channel, const RECT &thumb) const
{
    const int u = painter.Unit();
    const LONG top = thumb.bottom + TickGap * u;
    const LONG half = (thumb.right - thumb.left) / u / 2 * u;
    const LONG travel = (channel.right - channel.left) - (thumb.right - thumb.left);
    const LONG min = LONG(SendMessageW(window_, TBM_GETRANGEMIN, 0, 0));
    const LONG max = LONG(SendMessageW(window_, TBM_GETRANGEMAX, 0, 0));
    const auto tick = [&](LONG value, int length) {
        const LONG x = channel.left + half + (max > min ? travel * (value - min) / (max - min) : 0);
        painter.Fill({x, top, x + u, top + length * u}, LightColour::DarkShadow);
    };
    tick(min, EndTickLength);
    tick(max, EndTickLength);
    const int count = int(SendMessageW(window_, TBM_GETNUMTICS, 0, 0));
    for (int i = 0; i + 2 < count; ++i)
        tick(LONG(SendMessageW(window_, TBM_GETTIC, WPARAM(i), 0)), TickLength);
}
