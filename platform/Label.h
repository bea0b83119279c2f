// SPDX-License-Identifier: MIT
// A text label that sizes itself to its text and font whenever either changes, so its
// width is current as soon as the text is set. Its place and size are in the layout's
// pixels, measured with its designed font, whatever the window's scale.
#pragma once

#include "Control.h"
#include "StoredFont.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class TLabel : public TControl
{
public:
    TLabel(std::string name, std::unique_ptr<Impl> impl);

    // UTF-8.
    void SetCaption(const std::string &caption);
    std::string Caption() const;
    void SetFont(const FontSpec &stored);
    // A transparent label paints only its text; otherwise its background in the window's colour.
    void SetTransparent(bool transparent);
    bool Transparent() const;
    // A right-aligned label keeps its right edge when it resizes.
    void SetAlignment(TAlignment alignment);

    void SetLeft(int left);
};
