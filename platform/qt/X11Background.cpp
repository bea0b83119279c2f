// SPDX-License-Identifier: MIT
#include "X11Background.h"

#include "X11.h"

#include <QWidget>

bool LetServerPaint(QWidget *window, TColor color)
{
    if (color != clBlack || !window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty())
        return false;
    xcb_connection_t *connection = X11Connection();
    if (!connection)
        return false;
    // Black is the one colour every X screen names, whatever its visual.
    const uint32_t black = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->black_pixel;
    xcb_change_window_attributes(connection, static_cast<xcb_window_t>(window->winId()), XCB_CW_BACK_PIXEL, &black);
    window->setUpdatesEnabled(false);
    return true;
}
