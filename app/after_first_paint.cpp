// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/after_first_paint.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

// Owned by the window, so that a window destroyed unpainted takes the action
// with it.
class TFirstPaintWatch : public QObject {
public:
    TFirstPaintWatch(QWidget& Window, std::function<void()> Action)
        : QObject(&Window)
        , FAction(std::move(Action))
    {
        Window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint) {
            // Removed before the call is queued, so a second paint event cannot queue Run again
            // and find FAction already moved out.
            Watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, &TFirstPaintWatch::Run, Qt::QueuedConnection);
        }
        // False passes the event on, so the window still paints itself.
        return false;
    }

private:
    void Run()
    {
        // The action moves to a local because it may destroy the window, and this object with it,
        // while it runs. Deletion is scheduled first, so it happens even if the action throws.
        const std::function<void()> action = std::move(FAction);
        deleteLater();
        action();
    }

    std::function<void()> FAction;
};

} // namespace

void AfterFirstPaint(QWidget& Window, std::function<void()> Action)
{
    new TFirstPaintWatch(Window, std::move(Action));
}
