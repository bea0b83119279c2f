// SPDX-License-Identifier: MIT
#include "QtEnvironment.h"

#include <QtGlobal>

void PrepareQtEnvironment()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_FONT_DPI", "96");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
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
