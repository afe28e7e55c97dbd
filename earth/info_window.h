// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window needs of the information window, which the start-up
// owns and builds only once the main window has been painted: the window to
// open. The window follows the body by observing it (physics/body.h).

class QWidget;

class TInfoWindowLink {
public:
    // The information window, built now if it is not built yet.
    virtual QWidget& Window() = 0;

    // The program's window that the desktop has active, as the desktop says
    // where it can tell (an X window manager) and as Qt believes elsewhere;
    // null when none of ours is.
    virtual QWidget* DesktopActiveWindow() = 0;

protected:
    ~TInfoWindowLink() = default;
};
