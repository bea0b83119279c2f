// SPDX-License-Identifier: MIT
#include "QtEnvironment.h"

#include "DesktopScale.h"

#include <QCoreApplication>
#include <QtGlobal>

void PrepareQtEnvironment()
{
    // Fonts and the style's metrics stay at the stored 96 pixels per inch: a desktop at
    // 120 or 144 dpi (scale 1 once rounded) draws exactly as at 96.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    const QByteArray platform
        = ChooseQtPlatform(qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    // On X11 the program shows its windows at the desktop's scale itself. A Wayland
    // compositor scales its outputs, and Qt draws a buffer of that scale: that stands.
    if (platform.startsWith("xcb") || (platform.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")))
        TakeOverDesktopScale();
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
