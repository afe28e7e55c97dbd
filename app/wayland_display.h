// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a Wayland compositor answers where Qt's Wayland platform would
// look for it: the socket WAYLAND_DISPLAY names (wayland-0 by default), in
// XDG_RUNTIME_DIR unless the name is a path. A socket file left by a
// compositor that has ended answers no more.

#include <QString>

// The socket's path, empty where XDG_RUNTIME_DIR is unset and the name is
// not a path.
QString WaylandSocketPath();

bool WaylandDisplayAnswers();
