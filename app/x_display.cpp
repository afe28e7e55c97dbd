// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/x_display.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

// Asks the X server through libxcb: one function opens a connection of its own just to see whether
// that works, the other borrows Qt's and reads a root window property.
bool XDisplayAnswers()
{
    // libxcb reads DISPLAY and the X authority as Qt's X platform does; the
    // connection is made and closed again before Qt makes its own.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect reports failure in the connection's state, not as null, and even a failed
    // connection has to be disconnected.
    const bool answers = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return answers;
}

std::optional<WId> XActiveWindow()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    static constexpr char Name[] = "_NET_ACTIVE_WINDOW";
    // The 1 asks for an existing atom only, so a name nobody has interned yields none instead of
    // being created.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof Name - 1, Name), nullptr);
    const xcb_atom_t activeAtom = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(atom);
    if (activeAtom == XCB_ATOM_NONE)
        return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_get_property_reply_t* property = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, activeAtom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    std::optional<WId> active;
    // The length is in bytes, so one 32-bit window gives 4; an unset property has no type and
    // fails here.
    if (property && property->type == XCB_ATOM_WINDOW && property->format == 32
        && xcb_get_property_value_length(property) == 4) {
        xcb_window_t window = 0;
        std::memcpy(&window, xcb_get_property_value(property), sizeof window);
        active = WId(window);
    }
    std::free(property);
    return active;
}
