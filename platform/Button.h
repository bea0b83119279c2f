// SPDX-License-Identifier: MIT
// A push button with a click handler.
#pragma once

#include "Control.h"

#include <functional>

class TButton : public TControl
{
public:
    TButton(std::string name, std::unique_ptr<Impl> impl);

    std::function<void()> OnClick;
};
