// SPDX-License-Identifier: MIT
// A control's widget (Control.h): what every control is in Qt.
#pragma once

#include "Control.h"

#include <memory>

class QWidget;

struct TControl::Impl
{
    QWidget *widget; // owned by the form's window, as a Qt child
};

inline std::unique_ptr<TControl::Impl> ControlImpl(QWidget *widget)
{
    return std::unique_ptr<TControl::Impl>(new TControl::Impl{widget});
}

// Qt's widget of a control.
inline QWidget *WidgetOf(const TControl *control)
{
    return control->Toolkit().widget;
}
