// SPDX-License-Identifier: MIT
#include "QtEnvironment.h"

#include <QCoreApplication>
#include <QtGlobal>

void PrepareQtEnvironment()
{
    // The desktop's scale reaches the program (Xft.dpi, XSETTINGS, QT_SCALE_FACTOR, ...),
    // rounded half down to whole device pixels; DesktopScale fits it to the screen.
    qputenv("QT_SCALE_FACTOR_ROUNDING_POLICY", "RoundPreferFloor");
    // Fonts and the style's metrics stay at the stored 96 pixels per inch: a desktop at
    // 120 or 144 dpi (scale 1 once rounded) draws exactly as at 96.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    const QByteArray platform
        = ChooseQtPlatform(qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

QByteArray ChooseQtPlatform(const QByteArray &chosen, const QByteArray &waylandDisplay, const QByteArray &display)
{
    if (!chosen.isEmpty())
        return chosen;
    // Window placement and stacking need X11: use XWayland where there is one.
    if (!waylandDisplay.isEmpty() && !display.isEmpty())
        return QByteArrayLiteral("xcb");
    return {};
}
