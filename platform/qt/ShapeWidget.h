// SPDX-License-Identifier: MIT
// Qt's rectangle with a brush fill and a one-pixel pen outline (Shape.h).
#pragma once

#include "QtControl.h"
#include "Shape.h"

#include <QWidget>

class ShapeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ShapeWidget(QWidget *parent = nullptr);

    const TShape *Control = nullptr; // whose colours it paints in

protected:
    void paintEvent(QPaintEvent *event) override;
};

inline ShapeWidget *WidgetOf(const TShape *shape)
{
    return static_cast<ShapeWidget *>(shape->Toolkit().widget);
}
