// SPDX-License-Identifier: MIT
#include "ShapeWidget.h"

#include "LayoutScale.h"
#include "QtColors.h"

#include <QPainter>

ShapeWidget::ShapeWidget(QWidget *parent) : QWidget(parent) { }

void ShapeWidget::paintEvent(QPaintEvent *)
{
    const TColor brush = Control ? Control->BrushColor : clWhite;
    const TColor outline = Control ? Control->PenColor : clBlack;
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(brush));
    // The outline is one pixel of the layout wide, so N device pixels at scale N, and
    // never thinner than one.
    const double f = LayoutScaleOf(this);
    const int line = WholeScaleAbove1(f) ? int(f) : 1;
    const QColor pen = ToQColor(outline);
    const int w = width(), h = height();
    painter.fillRect(0, 0, w, line, pen);
    painter.fillRect(0, h - line, w, line, pen);
    painter.fillRect(0, 0, line, h, pen);
    painter.fillRect(w - line, 0, line, h, pen);
}

TShape::TShape(std::string name, std::unique_ptr<Impl> impl) : TControl(std::move(name), std::move(impl)) { }
