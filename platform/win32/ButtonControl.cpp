// SPDX-License-Identifier: MIT
#include "ButtonControl.h"

#include "EventHandler.h"
#include "FormWindow.h"
#include "Wide.h"

// Wraps a system button made as a child of the form's window, which must therefore exist already.
// A click reaches Notified as WM_COMMAND and runs OnClick, once Control is set.
ButtonControl::ButtonControl(FormWindow &form, const TRect &bounds, const std::string &caption)
    : TControl::Impl(form, bounds)
{
    window_ = CreateWindowExW(0, L"BUTTON", Widen(caption).c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
        bounds.Left, bounds.Top, bounds.Width, bounds.Height, form.Window(), nullptr, GetModuleHandleW(nullptr),
        nullptr);
    // The button only borrows the font, so the form must keep it while the button uses it.
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(form.ControlFont()), FALSE);
}

void ButtonControl::Notified(UINT message, WPARAM wParam)
{
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && Control)
        RunHandler(Control->OnClick);
}

TButton::TButton(std::string name, std::unique_ptr<Impl> impl) : TControl(std::move(name), std::move(impl)) { }
