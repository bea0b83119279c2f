// SPDX-License-Identifier: MIT
// The label (Label.h) on Windows: text painted by the form in the label's font, sized to
// its text and font whenever either changes.
#pragma once

#include "GdiObject.h"
#include "Label.h"
#include "StoredFont.h"
#include "Win32Control.h"

#include <string>
#include <vector>

class LabelControl : public TControl::Impl
{
public:
    using TControl::Impl::Impl;

    void SetCaption(const std::string &caption);
    const std::string &Caption() const { return caption_; }
    void SetFont(const FontSpec &stored);
    void SetTransparent(bool transparent);
    bool Transparent() const { return transparent_; }
    void SetAlignment(TAlignment alignment) { alignment_ = alignment; }
    void SetLeft(int left);

    void Paint(PaintTarget &target) override;
    long AccessibleRole() const override;

private:
    void AutoSize();
    HFONT ShownFont(int scale);
    std::vector<INT> ScaledAdvances(int scale) const;

    std::string caption_;
    std::wstring shown_; // the caption as drawn
    FontSpec fontSpec_;
    Font font_;      // as designed, to measure with
    Font shownFont_; // at the scale it was last painted at
    int shownScale_ = 1;
    bool symbolFace_ = false;
    bool transparent_ = false;
    TAlignment alignment_ = taLeftJustify;
};

inline LabelControl &ControlOf(const TLabel *label)
{
    return static_cast<LabelControl &>(label->Toolkit());
}
