// SPDX-License-Identifier: GPL-3.0-or-later
// The program: set up the application, create the main window and the hidden
// information window, run the event loop until the main window has closed.

#include "app/startup.h"
#include "earth/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The program takes no command line. Qt gets only the program's name, so
    // that its own options (-reverse, -stylesheet FILE, -platform) do not act.
    char fallbackName[] = "earth-tunnel";
    char* qtArguments[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    int qtArgumentCount = 1;
    ChoosePlatform();
    QApplication application(qtArgumentCount, qtArguments);
    SetUpApplication();
    CreateWindows();
    Form1->show();
    const int result = QApplication::exec();
    DestroyWindows();
    return result;
}
