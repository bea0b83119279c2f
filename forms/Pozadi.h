// SPDX-License-Identifier: MIT
// The black full-screen backdrop behind the main window.
#pragma once

#include "Form.h"

class TForm2 : public TForm
{
public:
    TForm2();

    void FormShow();
    void FormActivate();
    void FormMouseDown();
};

extern TForm2 *Form2;
