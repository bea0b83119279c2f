// SPDX-License-Identifier: MIT
#include "ScaledStyle.h"

#include "LayoutScale.h"

#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <memory>

namespace {

// Set while Fusion draws a control at its ratio: what it asks of its own style then is
// answered at 1, as for any control.
int drawingScaled = 0;

// The whole scale `widget` is shown at, or 0 where Fusion's own answers stand.
int ScaleOf(const QWidget *widget)
{
    if (!widget || drawingScaled)
        return 0;
    const double f = LayoutScaleOf(widget);
    return WholeScaleAbove1(f) ? int(f) : 0;
}

QRect Divided(const QRect &rect, int n)
{
    return QRect(rect.x() / n, rect.y() / n, rect.width() / n, rect.height() / n);
}

QRect Multiplied(const QRect &rect, int n)
{
    return QRect(rect.x() * n, rect.y() * n, rect.width() * n, rect.height() * n);
}

// QStyleOption has no virtual destructor: a copy is deleted as the type it was made as.
using OptionCopy = std::unique_ptr<QStyleOption, void (*)(QStyleOption *)>;

template <class Option> OptionCopy CopyAs(const QStyleOption *option)
{
    const auto *typed = qstyleoption_cast<const Option *>(option);
    return OptionCopy(
        typed ? new Option(*typed) : nullptr, [](QStyleOption *copy) { delete static_cast<Option *>(copy); });
}

// The option of a control N times as large, as the control at its designed size has it;
// null for a kind of option not known here, whose control is then drawn as it is.
OptionCopy DividedOption(const QStyleOption *option, int n, const QWidget *widget)
{
    OptionCopy copy = CopyAs<QStyleOptionSlider>(option);
    if (!copy)
        copy = CopyAs<QStyleOptionButton>(option);
    if (!copy)
        copy = CopyAs<QStyleOptionFocusRect>(option);
    if (!copy && option->type == QStyleOption::SO_Default)
        copy = CopyAs<QStyleOption>(option);
    if (!copy)
        return copy;
    copy->rect = Divided(option->rect, n);
    if (auto *button = qstyleoption_cast<QStyleOptionButton *>(copy.get()))
        button->iconSize /= n;
    copy->fontMetrics = QFontMetrics(DesignedFont(widget));
    return copy;
}

// Draws through `draw` into an image of the option's device pixels at a ratio of N, then
// onto the control; falls back to drawing as it is where the option is not known.
template <class Draw>
void DrawScaled(const QStyleOption *option, QPainter *painter, const QWidget *widget, int n, Draw draw)
{
    const OptionCopy divided = DividedOption(option, n, widget);
    const QRect target = option->rect;
    if (!divided || target.isEmpty()) {
        draw(option, painter);
        return;
    }
    QImage image(target.size(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(n);
    image.fill(Qt::transparent);
    {
        QPainter scaled(&image);
        scaled.setRenderHints(painter->renderHints());
        scaled.setFont(DesignedFont(widget));
        scaled.translate(-divided->rect.topLeft());
        ++drawingScaled;
        draw(divided.get(), &scaled);
        --drawingScaled;
    }
    painter->drawImage(QRectF(target), image, QRectF(image.rect()));
}

} // namespace

TScaledStyle::TScaledStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { }

void TScaledStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const int n = ScaleOf(widget);
    if (!n)
        return QProxyStyle::drawPrimitive(element, option, painter, widget);
    DrawScaled(option, painter, widget, n,
        [&](const QStyleOption *o, QPainter *p) { QProxyStyle::drawPrimitive(element, o, p, widget); });
}

void TScaledStyle::drawControl(
    ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const int n = ScaleOf(widget);
    if (!n)
        return QProxyStyle::drawControl(element, option, painter, widget);
    DrawScaled(option, painter, widget, n,
        [&](const QStyleOption *o, QPainter *p) { QProxyStyle::drawControl(element, o, p, widget); });
}

void TScaledStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    const int n = ScaleOf(widget);
    if (!n)
        return QProxyStyle::drawComplexControl(control, option, painter, widget);
    DrawScaled(option, painter, widget, n, [&](const QStyleOption *o, QPainter *p) {
        QProxyStyle::drawComplexControl(control, qstyleoption_cast<const QStyleOptionComplex *>(o), p, widget);
    });
}

QRect TScaledStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    const int n = ScaleOf(widget);
    const OptionCopy divided = n && option ? DividedOption(option, n, widget) : OptionCopy(nullptr, nullptr);
    if (!divided)
        return QProxyStyle::subElementRect(element, option, widget);
    return Multiplied(QProxyStyle::subElementRect(element, divided.get(), widget), n);
}

QRect TScaledStyle::subControlRect(
    ComplexControl control, const QStyleOptionComplex *option, SubControl subControl, const QWidget *widget) const
{
    const int n = ScaleOf(widget);
    const OptionCopy divided = n && option ? DividedOption(option, n, widget) : OptionCopy(nullptr, nullptr);
    if (!divided)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    return Multiplied(QProxyStyle::subControlRect(
                          control, qstyleoption_cast<const QStyleOptionComplex *>(divided.get()), subControl, widget),
        n);
}

QStyle::SubControl TScaledStyle::hitTestComplexControl(
    ComplexControl control, const QStyleOptionComplex *option, const QPoint &pos, const QWidget *widget) const
{
    const int n = ScaleOf(widget);
    const OptionCopy divided = n && option ? DividedOption(option, n, widget) : OptionCopy(nullptr, nullptr);
    if (!divided)
        return QProxyStyle::hitTestComplexControl(control, option, pos, widget);
    return QProxyStyle::hitTestComplexControl(
        control, qstyleoption_cast<const QStyleOptionComplex *>(divided.get()), pos / n, widget);
}

QSize TScaledStyle::sizeFromContents(
    ContentsType type, const QStyleOption *option, const QSize &contentsSize, const QWidget *widget) const
{
    const int n = ScaleOf(widget);
    const OptionCopy divided = n && option ? DividedOption(option, n, widget) : OptionCopy(nullptr, nullptr);
    if (!divided)
        return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
    return QProxyStyle::sizeFromContents(type, divided.get(), contentsSize / n, widget) * n;
}

int TScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int n = ScaleOf(widget);
    if (!n)
        return QProxyStyle::pixelMetric(metric, option, widget);
    const OptionCopy divided = option ? DividedOption(option, n, widget) : OptionCopy(nullptr, nullptr);
    return QProxyStyle::pixelMetric(metric, divided ? divided.get() : option, widget) * n;
}
