// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a command did, told to a screen reader: Qt 6.4 has no announcement
// event, the speed buttons never take the focus and the shortcut takes the
// key before the reader sees it, so nothing else would speak. A
// notification object of no size in the window, named by the news and
// shown anew for each, is what Orca speaks (a notification that shows);
// the focus stays where it was and nothing on the screen changes.

#include <QWidget>

namespace tk {

class TAnnouncement : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncement(QWidget* Window);

    void Tell(const QString& News);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

// Tells News through the window's announcement (made the first time).
// Held news of the readouts goes out first, so that what the reader can
// ask for after the news is what the screen shows.
void Announce(QWidget* Window, const QString& News);

} // namespace tk
