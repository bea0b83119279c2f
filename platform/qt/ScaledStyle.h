// SPDX-License-Identifier: MIT
// The style of the program's controls: Qt's Fusion, which, for a control in a window shown
// at a whole scale N above 1 (LayoutScale.h), draws the control as Fusion draws it at a
// device pixel ratio of N (bevels, handles and text sharp, not thin lines in a large
// control), and measures and hit-tests it on the same N-times geometry.
#pragma once

#include <QProxyStyle>

class TScaledStyle : public QProxyStyle
{
    Q_OBJECT

public:
    TScaledStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
        const QWidget *widget) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex *option, const QPoint &pos,
        const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
        const QWidget *widget = nullptr) const override;
    int pixelMetric(
        PixelMetric metric, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;
};
