// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program can open no window, it says so in one line, in the
// user's language, naming each place it looked (the variables and their
// values) and what to do, and ends with status 1; Qt would abort with its
// own advice to reinstall the program.

enum class TNoDisplay {
    // Neither an X server nor a Wayland compositor answers.
    NothingAnswers,
    // Qt could not start the platform it was given.
    PlatformFailed,
};

// Prints the line on standard error.
void ReportNoDisplay(TNoDisplay Why);

// Around the QApplication's construction: Qt's messages are held, and
// Qt's fatal failure to start its platform is reported instead as above,
// the program ending with status 1. PlatformStarted lets the held
// messages out and Qt's messages go their usual way again. ChosenByUser:
// QT_QPA_PLATFORM was set before the start-up looked, and the line names it.
void WatchPlatformStart(bool ChosenByUser);
void PlatformStarted();
