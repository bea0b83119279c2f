// SPDX-License-Identifier: MIT
// Where a form's window goes: its border, its size as designed, its owner, and its place
// on the primary monitor, maximised over it or in its middle.
#include "FormWindow.h"

#include "Placement.h"
#include "WholeScale.h"
#include "Win32Application.h"
#include "Win32Control.h"

DWORD FormWindow::StyleOf(TBorderStyle border)
{
    // The system menu without a caption shows nothing, yet keeps Alt+F4 and the task
    // bar's close.
    return (border == bsNone ? WS_POPUP | WS_SYSMENU : WS_OVERLAPPEDWINDOW) | WS_CLIPCHILDREN;
}

namespace {

MONITORINFO MonitorOf(HMONITOR monitor)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    return info;
}

TRect ToTRect(const RECT &r)
{
    return {int(r.left), int(r.top), int(r.right - r.left), int(r.bottom - r.top)};
}

HMONITOR PrimaryMonitor()
{
    return MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
}

// The monitor's dots per inch: its own where Windows 8.1 or later says, else the system's.
UINT DpiOf(HMONITOR monitor)
{
    using GetDpiForMonitor = HRESULT(WINAPI *)(HMONITOR, int, UINT *, UINT *);
    static const auto get = [] {
        const HMODULE shcore = LoadLibraryW(L"shcore.dll");
        return reinterpret_cast<GetDpiForMonitor>(
            reinterpret_cast<void (*)()>(shcore ? GetProcAddress(shcore, "GetDpiForMonitor") : nullptr));
    }();
    UINT x = 0, y = 0;
    if (get && get(monitor, 0, &x, &y) == S_OK && x > 0) // 0: MDT_EFFECTIVE_DPI
        return x;
    const ScreenDC screen;
    return UINT(GetDeviceCaps(screen.Get(), LOGPIXELSX));
}

} // namespace

void FormWindow::SetBorderStyle(TBorderStyle style)
{
    borderStyle_ = style;
    SetWindowLongPtrW(Window(), GWL_STYLE, LONG_PTR(StyleOf(style)));
    SetBounds(designed_.left, designed_.top, designed_.right - designed_.left, designed_.bottom - designed_.top);
}

void FormWindow::SetBounds(int left, int top, int width, int height)
{
    designed_ = {left, top, left + width, top + height};
    const TRect client = OnScreen({0, 0, width * scale_, height * scale_});
    RECT frame{left, top, left + client.Width, top + client.Height};
    AdjustWindowRectEx(&frame, StyleOf(borderStyle_), FALSE, 0);
    SetWindowPos(Window(), nullptr, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
        SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void FormWindow::SetOwner(HWND owner)
{
    // The owner of a top-level window is kept where a child window keeps its parent.
    SetWindowLongPtrW(Window(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
}

// Where a teacher puts the projector: the primary monitor, whatever the stored place says.
void FormWindow::Place()
{
    const HMONITOR primary = PrimaryMonitor();
    const MONITORINFO monitor = MonitorOf(primary);
    const RECT area = monitor.rcMonitor;
    const RECT work = monitor.rcWork;
    if (Centred()) {
        const double scale = WindowScale(DpiOf(primary) / 96.0, designed_.right - designed_.left,
            designed_.bottom - designed_.top, work.right - work.left, work.bottom - work.top);
        ApplyScale(scale < 1 ? 1 : int(scale), scale < 1 ? scale : 1);
    }
    RECT frame;
    GetWindowRect(Window(), &frame);
    int width = frame.right - frame.left;
    int height = frame.bottom - frame.top;
    int left = frame.left, top = frame.top;
    if (windowState_ == wsMaximized) {
        // The size it comes back to from maximised; WM_GETMINMAXINFO makes it cover the monitor.
        left = area.left;
        top = area.top;
        width = area.right - area.left;
        height = area.bottom - area.top;
    } else if (position_ == poScreenCenter) {
        // In the middle of the monitor, by the same rule as on Linux (Placement.h).
        const TPoint place = PlaceCentred(ToTRect(area), ToTRect(work), width, height).TopLeft;
        left = place.X;
        top = place.Y;
    }
    SetWindowPos(Window(), nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Child windows and the font follow the scale; the window takes its new size when placed.
void FormWindow::ApplyScale(int scale, double shrink)
{
    if (scale == scale_ && shrink == shrink_)
        return;
    scale_ = scale;
    shrink_ = shrink;
    SetFont(fontSpec_);
    SetBounds(designed_.left, designed_.top, designed_.right - designed_.left, designed_.bottom - designed_.top);
    for (const auto &control : form_->Controls()) {
        TControl::Impl &impl = control->Toolkit();
        if (const HWND child = impl.Window()) {
            const TRect shown = OnScreen(impl.Shown());
            MoveWindow(child, shown.Left, shown.Top, shown.Width, shown.Height, FALSE);
            SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont()), FALSE);
            impl.Restyled();
        }
    }
    InvalidateRect(Window(), nullptr, TRUE);
}

void FormWindow::Show()
{
    const bool wasVisible = IsWindowVisible(Window());
    if (!placed_) {
        placed_ = true;
        SetWindowTextW(Window(), ApplicationTitle().c_str());
        Place();
    }
    if (!wasVisible)
        ShowWindow(Window(), windowState_ == wsMaximized ? SW_SHOWMAXIMIZED : SW_SHOW);
    else if (IsIconic(Window()))
        ShowWindow(Window(), SW_RESTORE);
    if (!wasVisible)
        RunHandler(form_->OnShow);
}

void FormWindow::BringToFront()
{
    SetWindowPos(Window(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(Window());
}

void FormWindow::OnGetMinMaxInfo(MINMAXINFO *info) const
{
    if (windowState_ != wsMaximized)
        return;
    // Maximised, the window covers its monitor, task bar included, as on Linux.
    const MONITORINFO monitor = MonitorOf(MonitorFromWindow(Window(), MONITOR_DEFAULTTOPRIMARY));
    const RECT area = monitor.rcMonitor;
    // Given for the primary monitor; the system moves it to the window's own.
    info->ptMaxPosition = {0, 0};
    info->ptMaxSize = {area.right - area.left, area.bottom - area.top};
    info->ptMaxTrackSize = info->ptMaxSize;
}
