// SPDX-License-Identifier: MIT
// Prints every _NET_WM_STATE request that a client sends to the root window, one line
// each: "<window> <add|remove|toggle> <state> [<state>]", until it is ended. The window
// manager gets these requests; any other client sees them too by listening for structure
// events on the root. Prints "ready" once it listens.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <xcb/xcb.h>

static xcb_atom_t intern(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply
        = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, (uint16_t)strlen(name), name), NULL);
    xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return atom;
}

static void print_atom(xcb_connection_t *connection, xcb_atom_t atom)
{
    if (atom == XCB_ATOM_NONE)
        return;
    xcb_get_atom_name_reply_t *reply = xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), NULL);
    if (reply)
        printf(" %.*s", xcb_get_atom_name_name_length(reply), xcb_get_atom_name_name(reply));
    else
        printf(" %u", atom);
    free(reply);
}

int main(void)
{
    xcb_connection_t *connection = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(connection)) {
        fprintf(stderr, "state_requests: cannot open the display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t state = intern(connection, "_NET_WM_STATE");
    static const char *const actions[] = {"remove", "add", "toggle"};
    printf("ready\n");
    fflush(stdout);

    xcb_generic_event_t *event;
    while ((event = xcb_wait_for_event(connection)) != NULL) {
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const xcb_client_message_event_t *message = (const xcb_client_message_event_t *)event;
            const uint32_t action = message->data.data32[0];
            if (message->type == state && message->format == 32 && action <= 2) {
                printf("0x%x %s", message->window, actions[action]);
                print_atom(connection, message->data.data32[1]);
                print_atom(connection, message->data.data32[2]);
                printf("\n");
                fflush(stdout);
            }
        }
        free(event);
    }
    return 0;
}
