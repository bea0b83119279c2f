// SPDX-License-Identifier: MIT
#include "LayoutScale.h"

#include <QCoreApplication>
#include <QVariant>
#include <QWidget>
#include <cmath>

// Shows a window's controls at a scale while keeping their designed geometry and fonts apart. The
// state lives in dynamic properties: the scale on the window, the designed values on the widgets
// they belong to. At scale 1 the designed values are not read from there, as the widget's own
// geometry and font are the designed ones. ApplyLayoutScale copies these when it leaves 1 and
// computes later scales from the copies, so rounding does not add up from one scale to the next.
const QEvent::Type LayoutScaleChanged = static_cast<QEvent::Type>(QEvent::registerEventType());

namespace {

const char *const ScaleProperty = "bbLayoutScale";
const char *const GeometryProperty = "bbDesignedGeometry";
const char *const FontProperty = "bbDesignedFont";

// Rounds to the nearest whole pixel, halves away from zero: 5 at 0.5 gives 3.
int Scaled(int value, double f)
{
    return int(std::lround(value * f));
}

double OwnScale(const QWidget *window)
{
    const QVariant scale = window->property(ScaleProperty);
    return scale.isValid() ? scale.toDouble() : 1.0;
}

bool Unscaled(double f)
{
    return f == 1.0;
}

} // namespace

double LayoutScaleOf(const QWidget *control)
{
    return OwnScale(control->window());
}

bool WholeScaleAbove1(double f)
{
    return f > 1 && f == std::floor(f);
}

QRect ScaledRect(const QRect &designed, double f)
{
    if (Unscaled(f))
        return designed;
    const int left = Scaled(designed.left(), f);
    const int top = Scaled(designed.top(), f);
    // The far edges are left plus width and top plus height, since QRect::right() is one less. At
    // 0.5, left 1 and width 3 give edges 1 and 2, and a neighbour at 4 starts at 2; the width
    // scaled by itself would be 2 and overlap it.
    const int right = Scaled(designed.left() + designed.width(), f);
    const int bottom = Scaled(designed.top() + designed.height(), f);
    return QRect(left, top, right - left, bottom - top);
}

QFont ScaledFont(const QFont &designed, double f)
{
    // A font sized in points has a pixelSize() of -1 and is returned unscaled.
    if (Unscaled(f) || designed.pixelSize() <= 0)
        return designed;
    QFont font = designed;
    font.setPixelSize(qMax(1, Scaled(designed.pixelSize(), f)));
    return font;
}

QRect DesignedGeometry(const QWidget *control)
{
    if (Unscaled(LayoutScaleOf(control)))
        return control->geometry();
    return control->property(GeometryProperty).toRect();
}

void SetDesignedGeometry(QWidget *control, const QRect &designed)
{
    const double f = LayoutScaleOf(control);
    if (!Unscaled(f))
        control->setProperty(GeometryProperty, designed);
    control->setGeometry(ScaledRect(designed, f));
}

QFont DesignedFont(const QWidget *control)
{
    if (Unscaled(LayoutScaleOf(control)))
        return control->font();
    const QVariant own = control->property(FontProperty);
    // A control without a font of its own takes its window's.
    if (!own.isValid() && !control->isWindow() && control->parentWidget())
        return DesignedFont(control->parentWidget());
    return own.value<QFont>();
}

void SetDesignedFont(QWidget *control, const QFont &designed)
{
    const double f = LayoutScaleOf(control);
    if (!Unscaled(f))
        control->setProperty(FontProperty, designed);
    control->setFont(ScaledFont(designed, f));
}

void ApplyLayoutScale(QWidget *window, double f)
{
    const double was = OwnScale(window);
    if (f == was)
        return;
    const QList<QWidget *> controls = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // Leaving 1, the controls' own geometry and fonts are the designed ones: kept now.
    // Fonts only where set: the others go on taking the window's.
    if (Unscaled(was)) {
        window->setProperty(FontProperty, window->font());
        for (QWidget *control : controls) {
            control->setProperty(GeometryProperty, control->geometry());
            // An invalid QVariant removes the property, so a font kept from an earlier scaling
            // does not linger.
            control->setProperty(
                FontProperty, control->testAttribute(Qt::WA_SetFont) ? QVariant(control->font()) : QVariant());
        }
    }
    // Stored before the controls are touched, because a control handling LayoutScaleChanged may
    // ask for its window's scale, as a label does.
    window->setProperty(ScaleProperty, f);
    window->setFont(ScaledFont(window->property(FontProperty).value<QFont>(), f));
    for (QWidget *control : controls) {
        const QVariant font = control->property(FontProperty);
        if (font.isValid())
            control->setFont(ScaledFont(font.value<QFont>(), f));
        control->setGeometry(ScaledRect(control->property(GeometryProperty).toRect(), f));
        QEvent changed(LayoutScaleChanged);
        QCoreApplication::sendEvent(control, &changed);
    }
}

// Expects a window still at scale 1, as its current font is taken for the designed one.
void ShowLaidOutAt(QWidget *window, int n)
{
    if (n <= 1)
        return;
    const QFont designed = window->font();
    // With 10 points, n of 2 and 192 dots per inch, the size stays 10 * 2 * 96 / 192 = 10 points,
    // which is already drawn twice as large as at 96.
    QFont shown = designed;
    // A font in points is drawn at the screen's dots per inch, which may carry the
    // desktop's scale already (Xft.dpi 192): shown n times as large as at 96.
    if (designed.pixelSize() > 0)
        shown.setPixelSize(designed.pixelSize() * n);
    else
        shown.setPointSizeF(designed.pointSizeF() * n * 96 / window->logicalDpiY());
    window->setProperty(FontProperty, designed);
    window->setProperty(ScaleProperty, double(n));
    window->setFont(shown);
}
