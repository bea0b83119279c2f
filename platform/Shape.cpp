// SPDX-License-Identifier: MIT
#include "Shape.h"

#include <QPainter>

TShape::TShape(QWidget *parent) : QWidget(parent) { }

void TShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(BrushColor));
    // The outline is one pixel of the layout wide, so N device pixels at scale N (a
    // cosmetic pen would stay one device pixel).
    const QColor pen = ToQColor(PenColor);
    const int w = width(), h = height();
    painter.fillRect(0, 0, w, 1, pen);
    painter.fillRect(0, h - 1, w, 1, pen);
    painter.fillRect(0, 0, 1, h, pen);
    painter.fillRect(w - 1, 0, 1, h, pen);
}
