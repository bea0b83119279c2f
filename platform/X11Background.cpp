// SPDX-License-Identifier: MIT
#include "X11Background.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

bool LetServerPaint(QWidget *window, TColor color)
{
    // Qt's offscreen platform offers the X11 interface too, without a connection.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection || color != clBlack || !window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty())
        return false;
    // Black is the one colour every X screen names, whatever its visual.
    const uint32_t black = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->black_pixel;
    xcb_change_window_attributes(connection, static_cast<xcb_window_t>(window->winId()), XCB_CW_BACK_PIXEL, &black);
    window->setUpdatesEnabled(false);
    return true;
}
