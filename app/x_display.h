// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the X display that DISPLAY names answers: a server is there and
// lets us in. A DISPLAY left over from a session whose X server has gone
// names none.

#include <QtGui/qwindowdefs.h>

#include <optional>

bool XDisplayAnswers();

// The window an X window manager says it has made active (_NET_ACTIVE_WINDOW
// on the root window; 0 for none), where the program runs on X and a window
// manager keeps that property; nothing elsewhere. Under some XWayland
// compositors (sway) Qt believes a window active that the compositor has
// left behind; this is the compositor's own word.
std::optional<WId> XActiveWindow();
