// SPDX-License-Identifier: MIT
// A form's painting: the controls it draws itself, through a buffer of its own, onto the
// window's colour; the child windows paint themselves.
#include "FormWindow.h"

#include "Win32Control.h"

void FormWindow::OnPaint()
{
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(Window(), &paint);
    RECT client;
    GetClientRect(Window(), &client);
    const TRect clip = Intersected({paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right - paint.rcPaint.left,
                                       paint.rcPaint.bottom - paint.rcPaint.top},
        {0, 0, client.right, client.bottom});
    if (shrink_ < 1) {
        PaintShrunk(dc, client);
    } else if (!clip.IsEmpty() && !PaintsControls(clip)) {
        // Nothing but the window's colour (the backdrop, all of it): no buffer as large as
        // the screen to fill and copy.
        FillRect(dc, &paint.rcPaint, brush_.Get());
    } else if (!clip.IsEmpty() && buffer_.Resize(client.right, client.bottom)) {
        PaintControls(clip);
        BitBlt(dc, clip.Left, clip.Top, clip.Width, clip.Height, buffer_.DC(), clip.Left, clip.Top, SRCCOPY);
    }
    EndPaint(Window(), &paint);
}

bool FormWindow::PaintsControls(const TRect &clip) const
{
    for (const auto &control : form_->Controls()) {
        const TControl::Impl &impl = control->Toolkit();
        if (!impl.Window() && !Intersected(impl.Shown(), clip).IsEmpty())
            return true;
    }
    return false;
}

// Into the paint buffer, at the window's whole scale.
void FormWindow::PaintControls(const TRect &clip)
{
    const HDC buffer = buffer_.DC();
    SelectClipRgn(buffer, nullptr);
    IntersectClipRect(buffer, clip.Left, clip.Top, clip.Right(), clip.Bottom());
    Fill(buffer_.Pixels(), clip, PixelOf(color_));
    PaintTarget target{buffer_, clip, color_, scale_};
    for (const auto &control : form_->Controls()) {
        TControl::Impl &impl = control->Toolkit();
        if (!impl.Window() && !Intersected(impl.Shown(), clip).IsEmpty())
            impl.Paint(target);
    }
    GdiFlush();
}

// The whole form painted at scale 1, then shown smaller with each pixel the average of
// those it covers: thin lines and small text stay visible, if softer.
void FormWindow::PaintShrunk(HDC dc, const RECT &client)
{
    const int width = designed_.right - designed_.left, height = designed_.bottom - designed_.top;
    if (width <= 0 || height <= 0 || !buffer_.Resize(width, height))
        return;
    PaintControls({0, 0, width, height});
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, 0, 0, client.right, client.bottom, buffer_.DC(), 0, 0, width, height, SRCCOPY);
}
