// SPDX-License-Identifier: GPL-3.0-or-later
// The program: set up the application, create the main window, show it and
// run the event loop until it has closed; the information window is built
// once the main window has been painted.

#include "app/program.h"
#include "app/startup.h"
#include "app/table_command.h"
#include "toolkit/application.h"
#include "toolkit/errors.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Only the lab's tables for worksheets, printed without a window.
    if (const std::optional<int> tableExit = RunTableCommand(argc, argv))
        return *tableExit;
    // Otherwise the program takes no command line. Qt gets only the
    // program's name, so that its own options (-reverse, -stylesheet FILE,
    // -platform) do not act.
    char fallbackName[] = "earth-tunnel";
    char* qtArguments[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    int qtArgumentCount = 1;
    if (!ChoosePlatform())
        return 1;
    QApplication application(qtArgumentCount, qtArguments);
    try {
        SetUpApplication();
        TProgram program;
        program.Show();
        return QApplication::exec();
    } catch (const tk::Exception& Error) {
        // A fault while the program is being set up, outside any handler's
        // guard (say the system gives no timer): shown, and the program ends.
        tk::ShowErrorBox(Error.Message());
        return 1;
    }
}
