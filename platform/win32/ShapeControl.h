// SPDX-License-Identifier: MIT
// The shape (Shape.h) on Windows: a rectangle the form paints in the shape's colours.
#pragma once

#include "Shape.h"
#include "Win32Control.h"

class ShapeControl : public TControl::Impl
{
public:
    using TControl::Impl::Impl;

    void Paint(PaintTarget &target) override;

    const TShape *Control = nullptr; // whose colours it paints in
};
