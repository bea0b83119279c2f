// SPDX-License-Identifier: MIT
// A rectangle with a brush fill and a one-pixel pen outline.
#pragma once

#include "Colors.h"

#include <QWidget>

class TShape : public QWidget
{
    Q_OBJECT

public:
    explicit TShape(QWidget *parent = nullptr);

    TColor BrushColor = clWhite;
    TColor PenColor = clBlack;

protected:
    void paintEvent(QPaintEvent *event) override;
};
