// SPDX-License-Identifier: MIT
#include "Pozadi.h"

#include "Layout.h"
#include "Main.h"

TForm2 *Form2 = nullptr;

namespace {

const FormSettings BackdropSettings{"Form2", bsNone, clBlack, 192, 103, 688, 453, poDesigned, wsMaximized, FontSpec()};

} // namespace

TForm2::TForm2(QWidget *parent) : TForm(parent)
{
    LoadLayout(this, BackdropSettings);
    OnActivate = [this] { FormActivate(); };
}

// Whenever the backdrop comes to the front, the main window goes in front of it again.
void TForm2::FormActivate()
{
    if (!Form1)
        return;
    Form1->Show();
    Form1->BringToFront();
}
