// SPDX-License-Identifier: MIT
// Qt's own connection to the X server, for what Qt has no call for, and the few requests
// the program makes on it.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>
#include <xcb/xcb.h>

// Qt's connection where the platform is X11, else null (offscreen and Wayland, even where
// they offer the X11 interface).
xcb_connection_t *X11Connection();
xcb_window_t X11Root(xcb_connection_t *connection);
xcb_atom_t X11Atom(xcb_connection_t *connection, const char *name);
// The values of a 32-bit property of a window of the given type; empty where it has none.
std::vector<uint32_t> X11Property32(
    xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type);
// The bytes of an 8-bit property of a window, of any type; empty where it has none.
QByteArray X11Property8(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property);
