// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Real input through the X server, for the tests that run under Xvfb: keys
// and clicks sent with xdotool (XTEST), so that they reach the program as a
// user's would, through the keyboard map and the window manager.

#include <QList>
#include <QPoint>
#include <QString>
#include <QWindow>
#include <QStringList>

class QWidget;

namespace testing {

// Runs xdotool with these arguments; false when it failed.
bool Xdo(const QStringList& Arguments);

// Presses and releases the key that types this X keysym ("Cyrillic_ze",
// "p", "alt+F4") in the keyboard group that is active.
bool XKey(const QString& Keysym);

// Moves the pointer to the middle of the widget and clicks the left button.
bool XClick(const QWidget* Widget);

// The same at a point of the widget.
bool XClick(const QWidget* Widget, QPoint Point);

// Switches to the next keyboard group, as the layout switch key does.
bool XNextGroup();

// The managed windows from the bottom of the stack to the top, as the window
// manager keeps them (_NET_CLIENT_LIST_STACKING).
QList<WId> XStacking();

// The window the window manager has made active (_NET_ACTIVE_WINDOW); 0 when
// there is none. Qt may call a window active a little before the window
// manager does, and the manager's keys (Alt+F4) act on its own choice.
WId XActiveWindow();

// XKey once the window manager has made Window's window active: the
// manager's own keys (Alt+F4) act on the window it has chosen.
bool XKeyToWindow(const QWidget* Window, const QString& Keysym);

} // namespace testing
