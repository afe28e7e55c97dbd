// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/notice.h"

#include "toolkit/announcement.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace tk {

namespace {

// A window's notices: when the last went, and the one waiting.
class TNoticePace : public QObject {
public:
    explicit TNoticePace(QWidget* Window)
        : QObject(Window)
        , FWindow(Window)
    {
        setObjectName(QStringLiteral("NoticePace"));
        FWaiting.setSingleShot(true);
        // Never early: a coarse timer may fire a twentieth before its time.
        FWaiting.setTimerType(Qt::PreciseTimer);
        connect(&FWaiting, &QTimer::timeout, this, [this] { Send(); });
    }

    void Take(const QString& News)
    {
        FNews = News;
        const qint64 wait = FSent.isValid() ? NoticeGapMs - FSent.elapsed() : 0;
        FWaited = wait > 0;
        if (wait <= 0) {
            FWaiting.stop();
            Send();
        } else if (!FWaiting.isActive()) {
            FWaiting.start(int(wait));
        }
    }

private:
    void Send()
    {
        // News that waited and is what the last notice told (one change
        // told by two of its steps) is told once.
        if (FWaited && FNews == FLastSent)
            return;
        FSent.start();
        FLastSent = FNews;
        auto* announcement = FWindow->findChild<TAnnouncement*>(QString(), Qt::FindDirectChildrenOnly);
        if (!announcement)
            announcement = new TAnnouncement(FWindow);
        announcement->Tell(FNews);
    }

    QWidget* FWindow;
    QString FNews;
    QString FLastSent;
    bool FWaited = false;
    QElapsedTimer FSent;
    QTimer FWaiting;
};

} // namespace

void Notice(QWidget* Window, const QString& News)
{
    QWidget* window = Window->window();
    // Found by its name: it has no meta-object of its own.
    auto* pace = static_cast<TNoticePace*>(
        window->findChild<QObject*>(QStringLiteral("NoticePace"), Qt::FindDirectChildrenOnly));
    if (!pace)
        pace = new TNoticePace(window);
    pace->Take(News);
}

} // namespace tk
