// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every message box of ours is built here. Its text is plain, its buttons are
// ours (so they read the same in any locale), laid out left to right as
// listed: the first is the default, the last answers Esc and the close box.
// It stands in the middle of the screen: Qt would centre a box over the
// active window, and by a guessed frame, before the box has taken its final
// size. It belongs to the window that is active when it opens (its transient
// parent), so that a window manager or compositor keeps it above that window
// and does not let a click there bury it.

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

namespace tk {

struct TBoxContent {
    QString Name;  // the box's object name
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QString Caption;
    QString Text;
    QStringList Buttons;
    // The last touches to the box, its buttons in place, before it opens.
    std::function<void(QMessageBox&)> Arrange = {};
};

// Shows the box modally and returns the index of the button that closed it.
int ShowCentredBox(const TBoxContent& Content);

} // namespace tk
