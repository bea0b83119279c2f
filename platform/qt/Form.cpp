// SPDX-License-Identifier: MIT
// The form (Form.h): its settings and requests handed to its window, and its controls.
#include "FormWidget.h"

#include "Control.h"

// The widget's constructor only stores the form pointer it is given, so passing it before the form
// is fully built is fine.
TForm::TForm() : impl_(new Impl{new FormWidget(this)}) { }

TForm::~TForm()
{
    // The widget has no Qt parent that would delete it. Handler calls still queued on it are
    // dropped with it.
    delete impl_->widget;
}

void TForm::SetCaption(const std::string &caption)
{
    impl_->widget->SetCaption(QString::fromStdString(caption));
}

std::string TForm::Caption() const
{
    return impl_->widget->Caption().toStdString();
}

// Qt hides a visible window when its frame flag changes, so choose the border before Show().
void TForm::SetBorderStyle(TBorderStyle style)
{
    impl_->widget->SetBorderStyle(style);
}

void TForm::SetColor(TColor color)
{
    impl_->widget->SetColor(color);
}

TColor TForm::Color() const
{
    return impl_->widget->Color();
}

void TForm::SetFont(const FontSpec &stored)
{
    impl_->widget->SetFont(stored);
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    // The size held at the first Show() becomes the designed size that scaling starts from; later
    // calls here leave that unchanged.
    impl_->widget->setGeometry(left, top, width, height);
}

void TForm::SetLayoutScale(double f)
{
    impl_->widget->SetLayoutScale(f);
}

void TForm::SetPosition(TPosition position)
{
    impl_->widget->SetPosition(position);
}

// Only stored here: Show() and placement read it.
void TForm::SetWindowState(TWindowState state)
{
    impl_->widget->SetWindowState(state);
}

TWindowState TForm::WindowState() const
{
    return impl_->widget->WindowState();
}

bool TForm::Centred() const
{
    return impl_->widget->Centred();
}

void TForm::SetAccessibleName(const std::string &name)
{
    impl_->widget->setAccessibleName(QString::fromStdString(name));
}

void TForm::Show()
{
    impl_->widget->Show();
}

void TForm::BringToFront()
{
    impl_->widget->BringToFront();
}

// Without a handler the answer is yes.
bool TForm::CloseQuery()
{
    return impl_->widget->CloseQuery();
}
