// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/announcement.h"

#include "toolkit/accessible_pace.h"

#include <QEvent>

namespace tk {

TAnnouncement::TAnnouncement(QWidget* Window)
    : QWidget(Window)
{
    setObjectName(QStringLiteral("Announcement"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
    // Shown again with its window, it would tell its last news again.
    Window->installEventFilter(this);
}

bool TAnnouncement::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == parent() && Event->type() == QEvent::Hide)
        hide();
    return QWidget::eventFilter(Watched, Event);
}

void TAnnouncement::Tell(const QString& News)
{
    // Hidden and shown again, so that the same news twice is told twice.
    hide();
    setAccessibleName(News);
    show();
}

void Announce(QWidget* Window, const QString& News)
{
    QWidget* window = Window->window();
    auto* announcement = window->findChild<TAnnouncement*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcement)
        announcement = new TAnnouncement(window);
    pace::SendHeld();
    announcement->Tell(News);
}

} // namespace tk
