// SPDX-License-Identifier: MIT
#include "FormWindow.h"

#include "Fonts.h"
#include "LightControls.h"
#include "Win32Control.h"

namespace {

// Turns the messages of a form's window into painting, focus changes and calls of the form's and
// its controls' handlers. Activation and mouse-down handlers wait in pending_, one posted message
// for each, while clicks and close requests run at once. Controls without a child window are
// painted here through one buffer and found by ControlAt in layout pixels, which are device pixels
// divided by scale_.
const UINT RunPendingMessage = WM_APP + 1;

} // namespace

FormWindow::FormWindow(TForm *form) : form_(form), lightControls_(!VisualStylesDrawControls())
{
    SetColor(color_);
    Create(L"BlackbodyForm", StyleOf(borderStyle_), 0, nullptr);
}

FormWindow::~FormWindow()
{
    // Done while the members still exist, as messages sent to a window being destroyed may still
    // use them.
    Destroy();
}

void FormWindow::SetColor(TColor color)
{
    color_ = color;
    // Stored colours keep red in the low byte, as a COLORREF does.
    brush_.Reset(CreateSolidBrush(COLORREF(color)));
    if (Window())
        InvalidateRect(Window(), nullptr, FALSE);
}

void FormWindow::SetFont(const FontSpec &stored)
{
    fontSpec_ = stored;
    FontSpec shown = stored;
    shown.height *= scale_;
    if (shrink_ < 1)
        shown.height = ShrunkFontHeight(shown.height, shrink_);
    font_ = MakeFont(shown);
}

bool FormWindow::CloseQuery()
{
    bool canClose = true;
    if (form_->OnCloseQuery)
        form_->OnCloseQuery(canClose);
    return canClose;
}

LRESULT FormWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // WM_PAINT covers every pixel
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ACTIVATE:
        OnActivate(wParam);
        return 0;
    case WM_LBUTTONDOWN:
        OnMouseDown(lParam);
        return 0;
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        RunAfterwards(form_->OnMouseDown);
        return 0;
    case WM_LBUTTONUP:
        OnMouseUp(lParam);
        return 0;
    case WM_CAPTURECHANGED:
        pressed_ = nullptr; // a press that loses the mouse clicks nothing
        return 0;
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT && reinterpret_cast<HWND>(wParam) == Window() && OnSetCursor())
            return TRUE;
        break;
    case WM_COMMAND:
    case WM_HSCROLL:
        OnChildNotification(message, wParam, lParam);
        return 0;
    case WM_NOTIFY:
        return OnNotify(*reinterpret_cast<NMHDR *>(lParam));
    case WM_THEMECHANGED:
    case WM_SYSCOLORCHANGE:
        OnLookChanged(message, wParam, lParam);
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return OnControlColor(reinterpret_cast<HDC>(wParam));
    case WM_GETMINMAXINFO:
        OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO *>(lParam));
        return 0;
    case WM_GETOBJECT:
        return accessibility_.Answer(wParam, lParam);
    case WM_CLOSE:
        OnClose();
        return 0;
    // Log-off and shutdown ask every window first whether they may go ahead: a request to
    // close the form, answered by its close query.
    case WM_QUERYENDSESSION:
        return OnQueryEndSession();
    // Where the screen, its density or its work area change, a centred window is placed
    // again, at the scale it now fits; a maximised one the system maximises anew.
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETWORKAREA && placed_ && Centred())
            Place();
        if (wParam == SPI_SETHIGHCONTRAST)
            OnLookChanged(message, wParam, lParam);
        break;
    case WM_DISPLAYCHANGE:
    case WM_DPICHANGED:
        if (placed_ && Centred())
            Place();
        return message == WM_DPICHANGED ? 0 : DefWindowProcW(Window(), message, wParam, lParam);
    case RunPendingMessage:
        OnRunPending();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(Window(), message, wParam, lParam);
}

void FormWindow::OnActivate(WPARAM state)
{
    if (LOWORD(state) == WA_INACTIVE) {
        const HWND focused = GetFocus();
        // If the focus is on no child, the one remembered before is kept.
        if (focused && IsChild(Window(), focused))
            focus_ = focused;
        return;
    }
    // The remembered child may have been destroyed since; the form's window then takes the focus.
    SetFocus(focus_ && IsWindow(focus_) ? focus_ : Window());
    RunAfterwards(form_->OnActivate);
}

void FormWindow::OnMouseDown(LPARAM position)
{
    // With the capture, the release arrives even when the mouse has left the window.
    SetCapture(Window());
    pressed_ = ControlAt(LayoutPoint(position));
    RunAfterwards(form_->OnMouseDown);
}

// A click on a control is a press and a release on it, as a button's is.
void FormWindow::OnMouseUp(LPARAM position)
{
    TControl::Impl *pressed = pressed_;
    // Cleared before the click's handler runs, so that messages handled meanwhile find no old
    // press.
    pressed_ = nullptr;
    if (GetCapture() == Window())
        ReleaseCapture();
    const POINT point = LayoutPoint(position);
    if (pressed && pressed->bounds.Contains({point.x, point.y}))
        pressed->Clicked();
}

bool FormWindow::OnSetCursor()
{
    // WM_SETCURSOR carries no mouse position, so it is asked for and converted from screen
    // coordinates.
    POINT point;
    GetCursorPos(&point);
    ScreenToClient(Window(), &point);
    const TControl::Impl *control = ControlAt(LayoutPoint(MAKELPARAM(point.x, point.y)));
    if (!control || !control->HandCursor())
        return false;
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return true;
}

void FormWindow::OnChildNotification(UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND child = reinterpret_cast<HWND>(lParam);
    // Enter: the dialog manager (IsDialogMessage in the message loop) asks for the default
    // button, IDOK, which the form has none of; as in Windows' dialogs, the button with the
    // focus is pressed.
    if (!child && message == WM_COMMAND && LOWORD(wParam) == IDOK) {
        child = GetFocus();
        wParam = MAKEWPARAM(0, BN_CLICKED);
    }
    for (const auto &control : form_->Controls()) {
        if (child && control->Toolkit().Window() == child) {
            control->Toolkit().Notified(message, wParam);
            return;
        }
    }
}

LRESULT FormWindow::OnControlColor(HDC dc)
{
    SetBkColor(dc, COLORREF(color_));
    // The brush stays owned by the form and must outlive the drawing; only SetColor replaces it.
    return reinterpret_cast<LRESULT>(brush_.Get());
}

void FormWindow::OnClose()
{
    bool canClose = false; // a close query that fails keeps the window
    RunHandler([&] { canClose = CloseQuery(); });
    if (!canClose)
        return;
    // Hidden, not destroyed: Show can bring the window back, at its old place since placed_ stays
    // set.
    ShowWindow(Window(), SW_HIDE);
    if (form_->OnClose)
        form_->OnClose();
}

LRESULT FormWindow::OnQueryEndSession()
{
    bool canClose = false; // a close query that fails keeps the session
    RunHandler([&] { canClose = CloseQuery(); });
    return canClose;
}

// Activation and mouse handlers run after the window system's event has been handled.
void FormWindow::RunAfterwards(const std::function<void()> &function)
{
    if (!function)
        return;
    pending_.push_back(function);
    PostMessageW(Window(), RunPendingMessage, 0, 0);
}

void FormWindow::OnRunPending()
{
    if (pending_.empty())
        return;
    // Copied and removed before it runs, as a handler may queue others or let the next posted
    // message in.
    const std::function<void()> handler = pending_.front();
    pending_.pop_front();
    RunHandler(handler);
}

TControl::Impl *FormWindow::ControlAt(POINT point) const
{
    const auto &controls = form_->Controls();
    // Searched from the end, so that of overlapping controls the one painted last, on top, is hit.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        TControl::Impl &control = (*it)->Toolkit();
        if (!control.Window() && control.bounds.Contains({point.x, point.y}))
            return &control;
    }
    return nullptr;
}
