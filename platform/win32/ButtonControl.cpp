// SPDX-License-Identifier: MIT
#include "ButtonControl.h"

#include "EventHandler.h"
#include "FormWindow.h"
#include "LightControls.h"
#include "Wide.h"

#include <vector>

// Wraps a system push button that is a child of the form's window. Clicks come back through
// Notified, which runs the handler of Control, while PaintLight draws the button from the state,
// caption and font it asks the window for at each paint, so no copy of them is kept here.
ButtonControl::ButtonControl(FormWindow &form, const TRect &bounds, const std::string &caption)
    : TControl::Impl(form, bounds)
{
    window_ = CreateWindowExW(0, L"BUTTON", Widen(caption).c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
        bounds.Left, bounds.Top, bounds.Width, bounds.Height, form.Window(), nullptr, GetModuleHandleW(nullptr),
        nullptr);
    // PaintLight reads this font back with WM_GETFONT.
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(form.ControlFont()), FALSE);
}

void ButtonControl::Notified(UINT message, WPARAM wParam)
{
    // The notification code is in the high word of wParam; while Control is null a click does
    // nothing.
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && Control)
        RunHandler(Control->OnClick);
}

// As Windows' classic push button: raised, sunken while pressed with its text a unit
// down and right, the focus dotted a unit inside the bevel.
bool ButtonControl::PaintLight(HDC dc, const RECT &area) const
{
    const UnitPainter painter(dc, form.Scale());
    const int u = painter.Unit();
    const LRESULT state = SendMessageW(window_, BM_GETSTATE, 0, 0);
    const bool pressed = state & BST_PUSHED;
    // The inner call runs first: the outer edge is drawn, then the inner edge within the rectangle
    // it returns.
    RECT face
        = painter.Bevel(painter.Bevel(area, pressed ? SunkenOuter : RaisedOuter), pressed ? SunkenInner : RaisedInner);
    painter.Fill(face, LightColour::Face);

    // One more than the length, for the terminating null: "OK" needs 3, an empty caption 1.
    std::vector<wchar_t> text(GetWindowTextLengthW(window_) + 1);
    GetWindowTextW(window_, text.data(), int(text.size()));
    const Selection font(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window_, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, LightColour::Text);
    RECT label = face;
    // Moving the whole rectangle moves the centred text equally: with u = 2, a centre at 50 goes
    // to 52.
    if (pressed)
        OffsetRect(&label, u, u);
    DrawTextW(dc, text.data(), -1, &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

    if ((state & BST_FOCUS) && ShowsFocus(window_))
        painter.FocusDots({face.left + u, face.top + u, face.right - u, face.bottom - u});
    return true;
}

TButton::TButton(std::string name, std::unique_ptr<Impl> impl) : TControl(std::move(name), std::move(impl)) { }
