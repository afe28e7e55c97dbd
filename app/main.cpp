// The program: set up the application, create the main window and the hidden
// information window, run the event loop until the main window has closed.

#include "app/startup.h"
#include "earth/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    SetUpApplication();
    CreateWindows();
    Form1->show();
    const int result = QApplication::exec();
    DestroyWindows();
    return result;
}
