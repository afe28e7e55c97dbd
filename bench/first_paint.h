// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up probe shared by both start-up programs, so that both measure
// alike: it watches a window for its first paint event and, once that paint
// has been flushed to the platform, writes "first-paint <monotonic ns>" to
// standard output and quits the application.

#include <QObject>

class QWidget;

namespace bench {

class FirstPaintProbe : public QObject {
    Q_OBJECT

public:
    explicit FirstPaintProbe(QWidget* Window);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Report();

    bool FSeen = false;
};

} // namespace bench
