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
    // Watching after the program does, the probe sees the paint first, so its
    // report comes before the information window's deferred build.
    new bench::FirstPaintProbe(&program.Main());
    program.Show();
    return QApplication::exec();
}
