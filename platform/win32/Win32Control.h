// SPDX-License-Identifier: MIT
// What every control is on Windows (Control.h): its place in the layout's pixels on its
// form, and what it does when the form paints, is clicked or hears from a child window.
// Labels, shapes and images have no window of their own: the form paints them into its
// buffer in creation order, so later ones paint over earlier ones, transparent ones
// included. Buttons and the slider are child windows of the system's classes.
#pragma once

#include "Control.h"
#include "Geometry.h"
#include "PaintBuffer.h"

#include <string>
#include <windows.h>

#include <commctrl.h>

class FormWindow;

struct TControl::Impl
{
    Impl(FormWindow &form, const TRect &bounds) : form(form), bounds(bounds) { }
    virtual ~Impl() = default;
    Impl(const Impl &) = delete;
    Impl &operator=(const Impl &) = delete;

    // Controls without a window paint themselves into the form's buffer.
    virtual void Paint(PaintTarget &) { }
    // A child window's own, or null.
    virtual HWND Window() const { return nullptr; }
    // The form's mouse on a control without a window: a click is a press and a release on it.
    virtual void Clicked() { }
    virtual bool HandCursor() const { return false; }
    // A child window's notification (WM_COMMAND, WM_HSCROLL) handed on by the form.
    virtual void Notified(UINT, WPARAM) { }
    // A child window that the program draws in light colours where visual styles do not
    // (LightControls.h) paints itself whole on the form's say; false for one the system draws.
    virtual bool PaintLight(HDC, const RECT &) const { return false; }
    // The window's scale or the system's look has changed: a child window fits itself to them.
    virtual void Restyled() { }
    // A child window whose text shows nowhere carries the name for screen readers.
    virtual void Named() { }
    // What a painted control is to a screen reader (an oleacc ROLE_SYSTEM_ value); 0 for
    // child windows, which their own objects describe, and controls only seen.
    virtual long AccessibleRole() const { return 0; }

    // Its place in the window's device pixels, at the window's scale.
    TRect Shown() const;
    // The form repaints the control's place.
    void Invalidate() const;
    // A child window carries its name and description for its own accessible object.
    void Described() const;
    // Moves the control (and its window) to a new place on the form, in the layout's pixels.
    void SetBounds(const TRect &place);

    FormWindow &form;
    TRect bounds;
    std::string accessibleName;
    std::string accessibleDescription;
};
