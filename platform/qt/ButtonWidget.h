// SPDX-License-Identifier: MIT
// Qt's push button (Button.h); a click runs the button's handler.
#pragma once

#include "Button.h"
#include "QtControl.h"

#include <QPushButton>

class ButtonWidget : public QPushButton
{
    Q_OBJECT

public:
    explicit ButtonWidget(QWidget *parent = nullptr);

    TButton *Control = nullptr; // whose handler a click runs
};

inline ButtonWidget *WidgetOf(const TButton *button)
{
    return static_cast<ButtonWidget *>(button->Toolkit().widget);
}
