// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state on one key: what a window can tell of what it shows now, in
// words, for a screen reader to speak when the user asks (F2). A window
// says it itself or through one of its direct children (a helper object
// made for it), so that a window built elsewhere adds its words without
// anything here knowing of it.

#include <QString>

class QWidget;

namespace tk {

class TSpokenState {
public:
    // What the window shows now, in words; empty: nothing to add.
    virtual QString SpokenState() const = 0;

protected:
    ~TSpokenState() = default;
};

// The words of the window itself, else of its first direct child that
// says any; empty when none does.
QString SpokenStateOf(const QWidget* Window);

// What F2 says in Active, one of the program's windows: the main window's
// words, then those Active adds when it is another window.
QString SpokenStateIn(const QWidget* MainWindow, const QWidget* Active);

} // namespace tk
