// SPDX-License-Identifier: MIT
#include "X11Background.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

bool LetServerPaint(QWidget *window, TColor color)
{
    if (color != clBlack || !window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty())
        return false;
    // Only Qt's X11 platform has X windows. Others may still offer the X11 interface
    // (offscreen does, for GLX) with no connection, or with none that holds our windows.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    xcb_connection_t *connection = x11->connection();
    if (!connection)
        return false;
    // Black is the one colour every X screen names, whatever its visual.
    const uint32_t black = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->black_pixel;
    xcb_change_window_attributes(connection, static_cast<xcb_window_t>(window->winId()), XCB_CW_BACK_PIXEL, &black);
    window->setUpdatesEnabled(false);
    return true;
}
