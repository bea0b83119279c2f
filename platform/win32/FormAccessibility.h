// SPDX-License-Identifier: MIT
// What screen readers learn of a form through Microsoft Active Accessibility (and UI
// Automation's proxy for it): the controls the form paints itself, as simple children of
// the window's client object (FormAccessible), and the names and descriptions of the child
// windows, annotated on the windows themselves.
#pragma once

#include "Control.h"

#include <string>
#include <vector>
#include <windows.h>

class FormAccessible;
class FormWindow;

class FormAccessibility
{
public:
    explicit FormAccessibility(FormWindow &form) : form_(form) { }
    ~FormAccessibility();
    FormAccessibility(const FormAccessibility &) = delete;
    FormAccessibility &operator=(const FormAccessibility &) = delete;

    // The answer to WM_GETOBJECT.
    LRESULT Answer(WPARAM flags, LPARAM objectId);
    // The window's own name; the stored caption otherwise.
    void SetName(const std::string &name) { name_ = name; }
    const std::string &Name() const { return name_; }
    // Tells listening screen readers that a control's name or description changed.
    void NameChanged(const TControl::Impl &control) const;
    void DescriptionChanged(const TControl::Impl &control) const;

    // The children, in creation order: the child windows and the painted controls that have
    // a name. Child 1 is the first.
    std::vector<TControl::Impl *> Parts() const;
    long ChildId(const TControl::Impl &control) const;

private:
    void Notify(DWORD event, const TControl::Impl &control) const;

    FormWindow &form_;
    FormAccessible *object_ = nullptr; // made at the first question, held while the window lives
    std::string name_;
};

// The accessible name and description of a child window of a system class, for its own
// accessible object; where the system cannot annotate, its window text still names it.
void AnnotateWindow(HWND window, const std::string &name, const std::string &description);
