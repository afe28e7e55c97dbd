// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message box that every box of ours is: it stands in the middle of the
// screen. Qt would centre a box over the active window, and by a guessed
// frame, before the box has taken its final size. It belongs to the window
// that is active when it opens (its transient parent), so that a window
// manager or compositor keeps it above that window and does not let a click
// there bury it.

#include <QMessageBox>

namespace tk {

class TScreenCentredBox : public QMessageBox {
    Q_OBJECT

public:
    TScreenCentredBox(QMessageBox::Icon Icon, const QString& Title, const QString& Text);

protected:
    void showEvent(QShowEvent* Event) override;
};

} // namespace tk
