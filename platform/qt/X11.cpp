// SPDX-License-Identifier: MIT
#include "X11.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>

// Puts small questions to the X server over the connection Qt already holds; the atom and property
// functions each send one request and wait for its reply. Callers must get the connection first
// and stop where it is null, since the other functions use it unchecked. A failed request yields
// no atom or no values.
xcb_connection_t *X11Connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    return x11->connection();
}

xcb_window_t X11Root(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_atom_t X11Atom(xcb_connection_t *connection, const char *name)
{
    // With only_if_exists 0 the server creates a name it does not know, so XCB_ATOM_NONE means
    // that the request failed.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

std::vector<uint32_t> X11Property32(
    xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    std::vector<uint32_t> values;
    xcb_get_property_reply_t *reply
        = xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr);
    // A property that is missing or of another type still brings a reply, but one without data.
    if (reply && reply->type == type && reply->format == 32) {
        const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        // The length is in bytes: 8 give two values.
        values.assign(data, data + xcb_get_property_value_length(reply) / sizeof(uint32_t));
    }
    std::free(reply);
    return values;
}

QByteArray X11Property8(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property)
{
    QByteArray bytes;
    // Resources and settings are a few kilobytes; 1 MiB is far beyond any desktop's.
    const uint32_t longs = 256 * 1024;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, longs), nullptr);
    if (reply && reply->format == 8)
        bytes = QByteArray(
            static_cast<const char *>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    return bytes;
}
