// SPDX-License-Identifier: MIT
// The black full-screen backdrop behind the main window.
#pragma once

#include "Form.h"

class TForm2 : public TForm
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);

public slots:
    void FormShow();
    void FormActivate();
    void FormMouseDown();
};

extern TForm2 *Form2;
