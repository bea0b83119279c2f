// SPDX-License-Identifier: MIT
#include "Shape.h"

#include "LayoutScale.h"
#include "QtColors.h"

#include <QPainter>

TShape::TShape(QWidget *parent) : QWidget(parent) { }

void TShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(BrushColor));
    // The outline is one pixel of the layout wide, so N device pixels at scale N, and
    // never thinner than one.
    const double f = LayoutScaleOf(this);
    const int line = WholeScaleAbove1(f) ? int(f) : 1;
    const QColor pen = ToQColor(PenColor);
    const int w = width(), h = height();
    painter.fillRect(0, 0, w, line, pen);
    painter.fillRect(0, h - line, w, line, pen);
    painter.fillRect(0, 0, line, h, pen);
    painter.fillRect(w - line, 0, line, h, pen);
}
