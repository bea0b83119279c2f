// SPDX-License-Identifier: MIT
#include "Shape.h"

#include <QPainter>

TShape::TShape(QWidget *parent) : QWidget(parent) { }

void TShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(BrushColor));
    painter.setPen(QPen(ToQColor(PenColor), 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
