// SPDX-License-Identifier: MIT
// A rectangle with a brush fill and a one-pixel pen outline.
#pragma once

#include "Colors.h"
#include "Control.h"

class TShape : public TControl
{
public:
    TShape(std::string name, std::unique_ptr<Impl> impl);

    TColor BrushColor = clWhite;
    TColor PenColor = clBlack;
};
