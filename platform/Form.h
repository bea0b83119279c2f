// SPDX-License-Identifier: MIT
// A top-level window as the stored layouts describe it: border, colour, placement, its
// controls, and the events of creation, show, activation and close requests.
#pragma once

#include "Colors.h"
#include "Control.h"
#include "FormStyle.h"
#include "StoredFont.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TForm
{
public:
    struct Impl; // the toolkit's window

    TForm();
    virtual ~TForm();
    TForm(const TForm &) = delete;
    TForm &operator=(const TForm &) = delete;

    // The stored caption names the window to the window system (its role, WM_WINDOW_ROLE
    // on X11); the title shown in task bars and window lists is the application's title.
    void SetCaption(const std::string &caption);
    std::string Caption() const;
    void SetBorderStyle(TBorderStyle style);
    void SetColor(TColor color);
    TColor Color() const;
    void SetFont(const FontSpec &stored);
    // Place and size of the client area as designed, before the window is shown.
    void SetBounds(int left, int top, int width, int height);
    // Shows the window and its controls at scale f of their designed sizes, which they
    // keep: a whole number, or below 1; at 1 exactly as designed.
    void SetLayoutScale(double f);
    void SetPosition(TPosition position);
    void SetWindowState(TWindowState state);
    TWindowState WindowState() const;
    // A window of its own size in the middle of the screen, shown at the desktop's scale
    // fitted to the screen's work area.
    bool Centred() const;

    // What assistive technology (a screen reader) calls the window.
    void SetAccessibleName(const std::string &name);

    // Shows the window as its settings say; the first show places it on the primary
    // screen. Later, whenever that screen changes size or place, or goes away, the window
    // is placed again on its screen: maximised there, or in its centre.
    void Show();
    void BringToFront();
    // Asks the close-query handler whether the window may close, and returns its answer;
    // closes nothing itself (a close request does, when the answer is yes).
    bool CloseQuery();

    // Runs once the whole construction is done, as the creation handler expects.
    virtual void AfterConstruction();

    // The controls, in creation order (later ones paint over earlier ones).
    void AddControl(std::unique_ptr<TControl> control);
    const std::vector<std::unique_ptr<TControl>> &Controls() const { return controls_; }
    // The control of the row so named, or null.
    TControl *FindControl(const std::string &name) const;

    std::function<void()> OnCreate;
    std::function<void()> OnShow; // after Show() made the window visible
    // These two run after the window system's event has been handled, not inside it: a
    // handler that activates another window must not race the activation under way.
    std::function<void()> OnActivate;
    std::function<void()> OnMouseDown; // a button pressed on the form itself
    std::function<void(bool &canClose)> OnCloseQuery;
    std::function<void()> OnClose; // after the window agreed to close

    Impl &Toolkit() const { return *impl_; }

private:
    // Declared first, so that the toolkit's window, which may still send events to them,
    // goes before the controls do.
    std::vector<std::unique_ptr<TControl>> controls_;
    std::unique_ptr<Impl> impl_;
};
