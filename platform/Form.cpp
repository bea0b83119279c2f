// SPDX-License-Identifier: MIT
// What a form does alike on every toolkit: its controls and its creation handler. The
// toolkit's part defines the rest of TForm, its window.
#include "Form.h"

void TForm::AfterConstruction()
{
    if (OnCreate)
        OnCreate();
}

void TForm::AddControl(std::unique_ptr<TControl> control)
{
    controls_.push_back(std::move(control));
}

TControl *TForm::FindControl(const std::string &name) const
{
    for (const std::unique_ptr<TControl> &control : controls_) {
        if (control->Name() == name)
            return control.get();
    }
    return nullptr;
}
