// SPDX-License-Identifier: MIT
#include "WindowManager.h"

#include "X11.h"

#include <QWidget>

void KeepOffTaskBar(QWidget *window)
{
    xcb_connection_t *connection = X11Connection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t state = X11Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskBar = X11Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskBar == XCB_ATOM_NONE)
        return;
    // Qt adds its own states to the property when it maps the window and keeps these.
    std::vector<uint32_t> states = X11Property32(connection, id, state, XCB_ATOM_ATOM);
    for (uint32_t atom : states) {
        if (atom == skipTaskBar)
            return;
    }
    states.push_back(skipTaskBar);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
        static_cast<uint32_t>(states.size()), states.data());
    xcb_flush(connection);
}

bool WindowManagerRuns()
{
    xcb_connection_t *connection = X11Connection();
    if (!connection)
        return true;
    const xcb_atom_t check = X11Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    if (check == XCB_ATOM_NONE)
        return false;
    const xcb_window_t root = X11Root(connection);
    const std::vector<uint32_t> window = X11Property32(connection, root, check, XCB_ATOM_WINDOW);
    // A window manager that ended leaves the root's property behind, not its window.
    return !window.empty() && X11Property32(connection, window.front(), check, XCB_ATOM_WINDOW) == window;
}
