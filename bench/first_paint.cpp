// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/first_paint.h"

#include "bench/clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>

namespace bench {

FirstPaintProbe::FirstPaintProbe(QWidget* Window)
    : QObject(Window)
{
    Window->installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject* /*Watched*/, QEvent* Event)
{
    if (Event->type() == QEvent::Paint && !FSeen) {
        FSeen = true;
        // The window's paint event comes first in the pass that paints it and
        // its children; a queued call runs once the whole pass is flushed.
        QMetaObject::invokeMethod(this, &FirstPaintProbe::Report, Qt::QueuedConnection);
    }
    return false;
}

void FirstPaintProbe::Report()
{
    const QByteArray line = "first-paint " + QByteArray::number(qint64(MonotonicNs())) + "\n";
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
    // exit, not quit: quit first asks the windows to close, and the main
    // window asks the user.
    QCoreApplication::exit(0);
}

} // namespace bench
