// SPDX-License-Identifier: MIT
#include "TrackBarControl.h"

#include "EventHandler.h"
#include "FormWindow.h"
#include "Wide.h"

#include <commctrl.h>

TrackBarControl::TrackBarControl(FormWindow &form, const TRect &bounds) : TControl::Impl(form, bounds)
{
    window_ = CreateWindowExW(0, TRACKBAR_CLASSW, L"",
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | TBS_HORZ | TBS_AUTOTICKS | TBS_BOTTOM, bounds.Left, bounds.Top,
        bounds.Width, bounds.Height, form.Window(), nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowSubclass(window_, Procedure, 0, reinterpret_cast<DWORD_PTR>(this));
    systemThumb_ = int(SendMessageW(window_, TBM_GETTHUMBLENGTH, 0, 0));
    Restyled();
}

int TrackBarControl::Position() const
{
    return int(SendMessageW(window_, TBM_GETPOS, 0, 0));
}

void TrackBarControl::SetPosition(int position)
{
    // The trackbar sends no scroll message for a position set this way, so Changed has to be
    // called here.
    SendMessageW(window_, TBM_SETPOS, TRUE, position);
    Changed();
}

void TrackBarControl::Changed()
{
    const int position = Position();
    // Several scroll messages can arrive for one position; the handler runs only for a new one.
    if (position == reported_)
        return;
    // Stored before the handler runs, so a handler that sets the same position again stops at the
    // comparison above instead of recursing.
    reported_ = position;
    if (Control)
        RunHandler(Control->OnChange);
}

void TrackBarControl::Notified(UINT message, WPARAM)
{
    if (message == WM_HSCROLL)
        Changed();
}

void TrackBarControl::Named()
{
    SetWindowTextW(window_, Widen(accessibleName).c_str());
}

// The keys move the slider as on Linux: up and page up towards the maximum, down and
// page down towards the minimum (the trackbar's own keys go the other way).
bool TrackBarControl::OnKey(WPARAM key)
{
    int step = 0;
    switch (key) {
    case VK_UP:
        step = int(SendMessageW(window_, TBM_GETLINESIZE, 0, 0));
        break;
    case VK_DOWN:
        step = -int(SendMessageW(window_, TBM_GETLINESIZE, 0, 0));
        break;
    case VK_PRIOR:
        step = int(SendMessageW(window_, TBM_GETPAGESIZE, 0, 0));
        break;
    case VK_NEXT:
        step = -int(SendMessageW(window_, TBM_GETPAGESIZE, 0, 0));
        break;
    default:
        return false;
    }
    // The trackbar keeps the position within its range: a step of 5 from 98 with a maximum of 100
    // ends at 100, and Changed reads that back.
    SetPosition(Position() + step);
    return true;
}

LRESULT CALLBACK TrackBarControl::Procedure(
    HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    TrackBarControl &self = *reinterpret_cast<TrackBarControl *>(data);
    switch (message) {
    case WM_KEYDOWN:
        if (self.OnKey(wParam))
            return 0;
        break;
    // Pressed beside the thumb, the trackbar pages towards the pointer for as long as it
    // keeps the mouse; losing it (to an error's box) does not end that on its own, so the
    // press ends as a release of the button ends it.
    case WM_LBUTTONDOWN:
        self.pressed_ = true;
        break;
    case WM_LBUTTONUP:
        self.pressed_ = false;
        break;
    case WM_CAPTURECHANGED:
        if (self.pressed_) {
            self.pressed_ = false;
            DefSubclassProc(window, WM_LBUTTONUP, 0, 0);
        }
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(window, Procedure, 0);
        break;
    default:
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

TTrackBar::TTrackBar(std::string name, std::unique_ptr<Impl> impl) : TControl(std::move(name), std::move(impl)) { }

void TTrackBar::SetRange(int min, int max)
{
    // Only the second message asks for a redraw, so the slider is repainted once with both limits
    // in place.
    SendMessageW(ControlOf(this).Window(), TBM_SETRANGEMIN, FALSE, min);
    SendMessageW(ControlOf(this).Window(), TBM_SETRANGEMAX, TRUE, max);
}

void TTrackBar::SetFrequency(int ticks)
{
    SendMessageW(ControlOf(this).Window(), TBM_SETTICFREQ, WPARAM(ticks), 0);
}

void TTrackBar::SetLineSize(int step)
{
    SendMessageW(ControlOf(this).Window(), TBM_SETLINESIZE, 0, step);
}

void TTrackBar::SetPageSize(int step)
{
    SendMessageW(ControlOf(this).Window(), TBM_SETPAGESIZE, 0, step);
}

int TTrackBar::Position() const
{
    return ControlOf(this).Position();
}

void TTrackBar::SetPosition(int position)
{
    ControlOf(this).SetPosition(position);
}
