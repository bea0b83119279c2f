// SPDX-License-Identifier: MIT
#include "QtControl.h"

#include "LayoutScale.h"

#include <QWidget>

// Reads and sets a control's position, size and accessible texts on the widget that impl_ holds.
// Nothing is kept here but the name and impl_, so an answer reflects the widget as it is at the
// call. The geometry getters go through DesignedGeometry, and the texts cross between std::string
// and QString as UTF-8.
TControl::TControl(std::string name, std::unique_ptr<Impl> impl) : name_(std::move(name)), impl_(std::move(impl)) { }

TControl::~TControl() = default;

int TControl::Left() const
{
    return DesignedGeometry(impl_->widget).left();
}

int TControl::Top() const
{
    return DesignedGeometry(impl_->widget).top();
}

int TControl::Width() const
{
    return DesignedGeometry(impl_->widget).width();
}

int TControl::Height() const
{
    return DesignedGeometry(impl_->widget).height();
}

void TControl::SetAccessibleName(const std::string &name)
{
    impl_->widget->setAccessibleName(QString::fromStdString(name));
}

void TControl::SetAccessibleDescription(const std::string &description)
{
    impl_->widget->setAccessibleDescription(QString::fromStdString(description));
}

std::string TControl::AccessibleName() const
{
    return impl_->widget->accessibleName().toStdString();
}

std::string TControl::AccessibleDescription() const
{
    return impl_->widget->accessibleDescription().toStdString();
}
