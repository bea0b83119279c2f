// SPDX-License-Identifier: MIT
// The window of a form (Form.h): border, colour, placement, the painting of its
// controls, and the events of show, activation, the mouse and close requests, which it
// hands to the form's and the controls' handlers.
#pragma once

#include "BaseWindow.h"
#include "Colors.h"
#include "Form.h"
#include "FormAccessibility.h"
#include "FormStyle.h"
#include "GdiObject.h"
#include "PaintBuffer.h"

#include <deque>
#include <functional>
#include <string>

class FormWindow : public BaseWindow<FormWindow>
{
public:
    explicit FormWindow(TForm *form);
    ~FormWindow();

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void SetCaption(const std::string &caption) { caption_ = caption; }
    const std::string &Caption() const { return caption_; }
    void SetBorderStyle(TBorderStyle style);
    void SetColor(TColor color);
    TColor Color() const { return color_; }
    void SetFont(const FontSpec &stored);
    // The form's font at the window's scale, for its child windows.
    HFONT ControlFont() const { return font_.Get(); }
    // Device pixels per layout pixel, each way, in the paint buffer: the desktop's scale in
    // whole pixels, for a centred window where it fits the work area; else 1.
    int Scale() const { return scale_; }
    // Where a rectangle of the paint buffer shows in the client area: the same, unless the
    // window is shrunk to fit a work area too small for it even at scale 1.
    TRect OnScreen(const TRect &painted) const;
    void SetBounds(int left, int top, int width, int height);
    void SetPosition(TPosition position) { position_ = position; }
    void SetWindowState(TWindowState state) { windowState_ = state; }
    TWindowState WindowState() const { return windowState_; }
    bool Centred() const { return position_ == poScreenCenter && windowState_ == wsNormal; }
    // Kept in front of the owner, with no task-bar entry of its own.
    void SetOwner(HWND owner);

    void Show();
    void BringToFront();
    bool CloseQuery();

    // Repaints a rectangle of the client area.
    void Invalidate(const TRect &rect) const;
    // The buttons and the slider drawn by the program in light colours (LightControls.h),
    // where the system's visual styles do not draw them.
    bool LightControls() const { return lightControls_; }

    // The first control in the tab order, which takes the focus when the window is activated.
    void SetFirstFocus(HWND control) { focus_ = control; }

    TForm &Form() const { return *form_; }
    FormAccessibility &Accessibility() { return accessibility_; }
    // A click on a painted control, run after the caller (a screen reader's request) returns.
    void ClickLater(TControl::Impl &control);
    // Runs the function once the event being handled now is done, from the message loop.
    void RunAfterwards(const std::function<void()> &function);

private:
    static DWORD StyleOf(TBorderStyle border);
    void ApplyScale(int scale, double shrink);
    POINT LayoutPoint(LPARAM position) const;
    void OnPaint();
    bool PaintsControls(const TRect &clip) const;
    void PaintControls(const TRect &clip);
    void PaintShrunk(HDC dc, const RECT &client);
    void OnActivate(WPARAM state);
    void OnMouseDown(LPARAM position);
    void OnMouseUp(LPARAM position);
    bool OnSetCursor();
    void OnChildNotification(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnNotify(NMHDR &header);
    void OnLookChanged(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnControlColor(HDC dc);
    void OnGetMinMaxInfo(MINMAXINFO *info) const;
    void OnClose();
    LRESULT OnQueryEndSession();
    void OnRunPending();
    void Place();
    TControl::Impl *ControlAt(POINT point) const;

    TForm *form_; // whose handlers run
    std::string caption_;
    TColor color_ = clBtnFace;
    Brush brush_; // of the window's colour, for the child windows' backgrounds
    FontSpec fontSpec_;
    Font font_;
    int scale_ = 1;
    double shrink_ = 1; // below 1: the paint buffer at scale 1, shown smaller
    TBorderStyle borderStyle_ = bsSizeable;
    TPosition position_ = poDesigned;
    TWindowState windowState_ = wsNormal;
    RECT designed_{0, 0, 0, 0}; // the client area as designed
    bool placed_ = false;
    bool lightControls_ = false;
    PaintBuffer buffer_;
    TControl::Impl *pressed_ = nullptr; // under the mouse button since it went down
    HWND focus_ = nullptr;              // the child window that had the focus last
    std::deque<std::function<void()>> pending_;
    FormAccessibility accessibility_{*this};
};

struct TForm::Impl : FormWindow
{
    using FormWindow::FormWindow;
};

// The window of the form, for the platform layer.
inline FormWindow &WindowOf(const TForm *form)
{
    return form->Toolkit();
}
