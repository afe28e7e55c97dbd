// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows a window and runs the event loop until it has been painted once (at
// most ten seconds), so that a measurement starts from a window on screen.
// Header-only: the bare Qt program uses it too, without the program's
// libraries.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace bench {

inline void ShowAndWaitForPaint(QWidget& Window)
{
    struct TPaintSeen : QObject {
        bool Seen = false;
        bool eventFilter(QObject* /*Watched*/, QEvent* Event) override
        {
            Seen = Seen || Event->type() == QEvent::Paint;
            return false;
        }
    } watcher;
    Window.installEventFilter(&watcher);
    Window.show();
    QElapsedTimer waited;
    waited.start();
    while (!watcher.Seen && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    Window.removeEventFilter(&watcher);
}

} // namespace bench
