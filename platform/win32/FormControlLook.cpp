// SPDX-License-Identifier: MIT
// How a form's child windows look: the system's themed controls, or the light ones the
// program draws (LightControls.h); chosen again whenever the system's look changes.
#include "FormWindow.h"

#include "LightControls.h"
#include "Win32Control.h"

LRESULT FormWindow::OnNotify(NMHDR &header)
{
    if (header.code != NM_CUSTOMDRAW)
        return 0;
    const NMCUSTOMDRAW &draw = reinterpret_cast<NMCUSTOMDRAW &>(header);
    if (draw.dwDrawStage != CDDS_PREPAINT || !lightControls_)
        return CDRF_DODEFAULT;
    for (const auto &control : form_->Controls()) {
        if (control->Toolkit().Window() == header.hwndFrom)
            return control->Toolkit().PaintLight(draw.hdc, draw.rc) ? CDRF_SKIPDEFAULT : CDRF_DODEFAULT;
    }
    return CDRF_DODEFAULT;
}

// A theme switched, visual styles turned on or off, high contrast turned on or off, or
// the system's colours changed (a high-contrast theme changes them too).
void FormWindow::OnLookChanged(UINT message, WPARAM wParam, LPARAM lParam)
{
    lightControls_ = !VisualStylesDrawControls();
    for (const auto &control : form_->Controls()) {
        TControl::Impl &impl = control->Toolkit();
        if (!impl.Window())
            continue;
        // Only top-level windows hear of new system colours; the common controls, whose
        // themed parts may use them, are to be told.
        if (message == WM_SYSCOLORCHANGE)
            SendMessageW(impl.Window(), message, wParam, lParam);
        impl.Restyled();
    }
    RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}
