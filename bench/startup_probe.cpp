// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start-up (app/main.cpp, step by step) with the first-paint
// probe on the main window: it reports the first paint and exits, so that the
// benchmark can time the start-up as a whole process from outside.

#include "app/program.h"
#include "app/startup.h"
#include "bench/first_paint.h"
#include "earth/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    SetUpApplication();
    TProgram program;
    program.Show();
    // Installed after the program's own watch, the probe sees the paint
    // first: its report is queued ahead of the information window's build,
    // which comes after the paint the user waits for.
    new bench::FirstPaintProbe(&program.Main());
    return QApplication::exec();
}
