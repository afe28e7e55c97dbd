// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wayland_display.h"

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Tells whether a compositor is listening by building a socket path from the environment and
// trying one connection to it, which is closed again at once.
QString WaylandSocketPath()
{
    QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (name.isEmpty())
        name = QStringLiteral("wayland-0");
    if (name.startsWith(QLatin1Char('/')))
        return name;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // For example, "/run/user/1000" and "wayland-0" give "/run/user/1000/wayland-0"; an empty
    // result makes the probe below answer false.
    return runtime.isEmpty() ? QString() : runtime + QLatin1Char('/') + name;
}

bool WaylandDisplayAnswers()
{
    // A socket handed over by the parent (WAYLAND_SOCKET) is a connection
    // already made.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return true;
    const QByteArray path = WaylandSocketPath().toLocal8Bit();
    sockaddr_un address {};
    // Strictly less, so that the zeroed address keeps a terminating zero: of Linux's 108 bytes, a
    // path may fill 107.
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0)
        return false;
    const bool answers = connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socketFd);
    return answers;
}
