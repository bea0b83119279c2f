// SPDX-License-Identifier: MIT
#include "FormWindow.h"

// Forwards the calls on a form to its Impl, which is given the form itself when made and does the
// window's work. Nothing is checked or stored on the way, so the rules for values and for the
// order of calls are those of Impl.
TForm::TForm() : impl_(new Impl(this)) { }

TForm::~TForm() = default;

void TForm::SetCaption(const std::string &caption)
{
    impl_->SetCaption(caption);
}

std::string TForm::Caption() const
{
    return impl_->Caption();
}

void TForm::SetBorderStyle(TBorderStyle style)
{
    impl_->SetBorderStyle(style);
}

void TForm::SetColor(TColor color)
{
    impl_->SetColor(color);
}

TColor TForm::Color() const
{
    return impl_->Color();
}

void TForm::SetFont(const FontSpec &stored)
{
    impl_->SetFont(stored);
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    impl_->SetBounds(left, top, width, height);
}

// Windows shows the forms at their designed size for now: the scale stays 1.
void TForm::SetLayoutScale(double) { }

void TForm::SetPosition(TPosition position)
{
    impl_->SetPosition(position);
}

void TForm::SetWindowState(TWindowState state)
{
    impl_->SetWindowState(state);
}

TWindowState TForm::WindowState() const
{
    return impl_->WindowState();
}

bool TForm::Centred() const
{
    return impl_->Centred();
}

void TForm::SetAccessibleName(const std::string &name)
{
    // Kept apart from the caption. While it is empty, a question for the form's name goes to the
    // window's standard object.
    impl_->Accessibility().SetName(name);
}

void TForm::Show()
{
    impl_->Show();
}

void TForm::BringToFront()
{
    impl_->BringToFront();
}

bool TForm::CloseQuery()
{
    return impl_->CloseQuery();
}
