// SPDX-License-Identifier: MIT
#include "DesktopScale.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <QtGui/qpa/qplatformscreen.h>
#include <cmath>

int WholeScale(double desktopScale)
{
    // Halves go down: a 1.5 desktop gets 1, where a 3-px line stays 3 pixels wide.
    return qMax(1, int(std::ceil(desktopScale - 0.5)));
}

double FittingScale(double desktopScale, QSize designed, QSize workArea)
{
    if (designed.isEmpty() || workArea.isEmpty())
        return 1;
    for (int n = WholeScale(desktopScale); n > 1; --n)
        if (designed.width() * n <= workArea.width() && designed.height() * n <= workArea.height())
            return n;
    return 1;
}

double ShrinkingScale(QSize designed, QSize workArea)
{
    if (designed.isEmpty() || workArea.isEmpty())
        return 1;
    return qMin(1.0, qMin(double(workArea.width()) / designed.width(), double(workArea.height()) / designed.height()));
}

namespace {

// Qt's own global factor (QT_SCALE_FACTOR), which multiplies every screen's ratio.
double GlobalFactor()
{
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? factor : 1.0;
}

} // namespace

bool FitScreenScale(QScreen *screen, QSize designed)
{
    // A Wayland compositor gives its output scale as the device pixel ratio, and Qt draws
    // a buffer of that scale itself; Qt's own factor is only for the X11 desktop's.
    if (!screen || !screen->handle() || QGuiApplication::platformName() == QLatin1String("wayland"))
        return false;
    // The desktop's scale as Qt found it, before this program first set its own; kept per
    // screen, for a screen is fitted again whenever its size or work area changes.
    static QHash<QString, double> desktopScales;
    const QString name = screen->name();
    auto known = desktopScales.constFind(name);
    if (known == desktopScales.cend())
        known = desktopScales.insert(name, screen->devicePixelRatio());
    const QSize workArea = screen->handle()->availableGeometry().size();
    const double wanted = FittingScale(*known, designed, workArea);
    // Geometry events that Qt queued at the old scale can arrive after a new one was set,
    // and leave the screen's logical size in the old one's terms: set the scale again.
    const QSizeF native = screen->handle()->geometry().size();
    const QSizeF logical = screen->geometry().size();
    const bool stale = qAbs(native.width() / screen->devicePixelRatio() - logical.width()) > 1
        || qAbs(native.height() / screen->devicePixelRatio() - logical.height()) > 1;
    if (qFuzzyCompare(wanted, screen->devicePixelRatio()) && !stale)
        return false;
    // Qt has no public call for this: a screen's own factor, which replaces the one it
    // took from the desktop's dots per inch and multiplies with QT_SCALE_FACTOR.
    const double factor = wanted / GlobalFactor();
    // Qt looks at the screens' own factors only once one other than 1 was set.
    if (qFuzzyCompare(factor, 1.0))
        QHighDpiScaling::setScreenFactor(screen, 2);
    QHighDpiScaling::setScreenFactor(screen, factor);
    return true;
}
