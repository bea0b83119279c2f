// SPDX-License-Identifier: MIT
// The push button (Button.h) on Windows: a child window of the system's BUTTON class; a
// click runs the button's handler. Where visual styles do not draw it, the program does,
// in light colours (LightControls.h).
#pragma once

#include "Button.h"
#include "Win32Control.h"

#include <string>

class ButtonControl : public TControl::Impl
{
public:
    ButtonControl(FormWindow &form, const TRect &bounds, const std::string &caption);

    HWND Window() const override { return window_; }
    void Notified(UINT message, WPARAM wParam) override;
    bool PaintLight(HDC dc, const RECT &area) const override;

    TButton *Control = nullptr; // whose handler a click runs

private:
    HWND window_; // a child of the form's window, which destroys it
};
