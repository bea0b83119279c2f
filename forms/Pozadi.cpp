// SPDX-License-Identifier: MIT
#include "Pozadi.h"

#include "Layout.h"
#include "Main.h"

TForm2 *Form2 = nullptr;

namespace {

const FormSettings BackdropSettings{"Form2", bsNone, clBlack, 192, 103, 688, 453, poDesigned, wsMaximized, FontSpec()};

} // namespace

TForm2::TForm2()
{
    LoadLayout(this, BackdropSettings);
    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    OnMouseDown = [this] { FormMouseDown(); };
}

// The main window comes up with the backdrop, in front of it, whether or not the window
// manager activates the backdrop (some do not focus new windows, a kiosk may have none).
void TForm2::FormShow()
{
    FormActivate();
}

// Whenever the backdrop comes to the front, the main window goes in front of it again.
void TForm2::FormActivate()
{
    if (!Form1)
        return;
    Form1->Show();
    Form1->BringToFront();
}

// A click on the backdrop as well: a window manager may hand the click on to the backdrop
// after activating it (xfwm4 does), and Qt then activates the backdrop once more, after
// the main window was brought forward.
void TForm2::FormMouseDown()
{
    FormActivate();
}
