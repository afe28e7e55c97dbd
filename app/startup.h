// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's start-up and end, shared by main() and the tests that drive
// the windows as the program runs them.

#include <QString>

// The title of the running program; it captions the error box.
QString ProgramTitle();

// Before the QApplication exists: where the user chose no platform and an X
// server is there, the program runs through X, falling back to Wayland.
void ChoosePlatform();

// Application-wide settings, once the QApplication exists: the title, the
// program's font and the icon.
void SetUpApplication();

// Creates the main window Form1 and then the information window Form2,
// which stays hidden.
void CreateWindows();

// Destroys both windows, the last created first.
void DestroyWindows();
