// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's start-up, shared by main() and the tests that drive the
// windows as the program runs them; the windows themselves are a TProgram's
// (app/program.h).

#include <QString>

// The title of the running program; it captions the error box.
QString ProgramTitle();

// Before the QApplication exists: where the user chose no platform and an X
// server is there, the program runs through X, falling back to Wayland.
// False where no display answers at all, the reason printed (one line on
// standard error); the program then ends with status 1, as it does where Qt
// cannot start the platform (app/no_display.h).
bool ChoosePlatform();

// Application-wide settings, once the QApplication exists and before any
// window: the title, the program's font, the icon and what a screen reader
// learns of our controls. Qt's messages from its start go out from here.
void SetUpApplication();
