// SPDX-License-Identifier: MIT
#include "Win32Control.h"

#include "FormWindow.h"

// Keeps a control's place and accessible texts and passes changes on. Bounds are stored unscaled,
// and Shown multiplies them by the form's whole-number scale. The setters return early on an
// unchanged value and otherwise store the new one before telling the form, the child window if
// there is one, and listening screen readers.
void TControl::Impl::Invalidate() const
{
    form.Invalidate(bounds);
}

TRect TControl::Impl::Shown() const
{
    const int n = form.Scale();
    return {bounds.Left * n, bounds.Top * n, bounds.Width * n, bounds.Height * n};
}

void TControl::Impl::Described() const
{
    if (HWND window = Window())
        AnnotateWindow(window, accessibleName, accessibleDescription);
}

void TControl::Impl::SetBounds(const TRect &place)
{
    if (place == bounds)
        return;
    // Invalidate reads bounds, so it runs once for the place being left and again after the
    // assignment for the new one.
    Invalidate();
    bounds = place;
    Invalidate();
    if (HWND window = Window()) {
        const TRect shown = form.OnScreen(Shown());
        MoveWindow(window, shown.Left, shown.Top, shown.Width, shown.Height, TRUE);
    }
}

TControl::TControl(std::string name, std::unique_ptr<Impl> impl) : name_(std::move(name)), impl_(std::move(impl)) { }

// Defined here because unique_ptr needs the complete Impl to delete it.
TControl::~TControl() = default;

int TControl::Left() const
{
    return impl_->bounds.Left;
}

int TControl::Top() const
{
    return impl_->bounds.Top;
}

int TControl::Width() const
{
    return impl_->bounds.Width;
}

int TControl::Height() const
{
    return impl_->bounds.Height;
}

void TControl::SetAccessibleName(const std::string &name)
{
    if (name == impl_->accessibleName)
        return;
    impl_->accessibleName = name;
    // The name is stored before these calls, as Described reads the field itself.
    impl_->Named();
    impl_->Described();
    impl_->form.Accessibility().NameChanged(*impl_);
}

void TControl::SetAccessibleDescription(const std::string &description)
{
    if (description == impl_->accessibleDescription)
        return;
    impl_->accessibleDescription = description;
    impl_->Described();
    impl_->form.Accessibility().DescriptionChanged(*impl_);
}

std::string TControl::AccessibleName() const
{
    return impl_->accessibleName;
}

std::string TControl::AccessibleDescription() const
{
    return impl_->accessibleDescription;
}
