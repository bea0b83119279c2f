// SPDX-License-Identifier: MIT
// The slider (TrackBar.h) on Windows: a child window of the common controls' trackbar
// class, horizontal, tick marks below. Every change of its position runs the handler.
// Where visual styles do not draw it, the program does, in light colours (LightControls.h).
#pragma once

#include "TrackBar.h"
#include "Win32Control.h"

class UnitPainter;

class TrackBarControl : public TControl::Impl
{
public:
    TrackBarControl(FormWindow &form, const TRect &bounds);

    HWND Window() const override { return window_; }
    void Notified(UINT message, WPARAM wParam) override;
    void Named() override;
    bool PaintLight(HDC dc, const RECT &client) const override;
    void Restyled() override;

    int Position() const;
    void SetPosition(int position);

    TTrackBar *Control = nullptr; // whose handler a change runs

private:
    static LRESULT CALLBACK Procedure(
        HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR self);
    bool OnKey(WPARAM key);
    void Changed();
    void PaintTicks(const UnitPainter &painter, const RECT &channel, const RECT &thumb) const;

    HWND window_;          // a child of the form's window, which destroys it
    int reported_ = 0;     // the position the handler last heard of
    bool pressed_ = false; // the mouse button held on it
    int systemThumb_ = 0;  // the thumb's length as the system chose it
};

inline TrackBarControl &ControlOf(const TTrackBar *slider)
{
    return static_cast<TrackBarControl &>(slider->Toolkit());
}
