// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/x_display.h"

#include <xcb/xcb.h>

bool XDisplayAnswers()
{
    // libxcb reads DISPLAY and the X authority as Qt's X platform does; the
    // connection is made and closed again before Qt makes its own.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}
