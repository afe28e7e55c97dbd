// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include "earth/form1.h"
#include "infos/form2.h"
#include "toolkit/accessibility.h"
#include "toolkit/application.h"
#include "toolkit/fonts.h"

#include <QApplication>
#include <QIcon>

QString ProgramTitle()
{
    return QStringLiteral("Земля - колебания тела в гавитационном поле");
}

void ChoosePlatform()
{
    // The windows are placed and sized to the pixel, and they are placed on
    // the screen themselves; a Wayland compositor places windows as it likes,
    // keeps no box above its window without a protocol Qt 6.4 lacks, and
    // Qt's own title bars there garble the captions. Under XWayland the
    // program behaves as on X11, so X is preferred where it is there; a
    // platform the user chose is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

void SetUpApplication()
{
    tk::SetApplicationTitle(ProgramTitle());
    tk::InstallAccessibility();
    // A stand-in for the designed font is sized by what the windows show.
    QApplication::setFont(tk::ProgramFont([] { return TForm1::TextRooms() + TForm2::TextRooms(); }));
    tk::AdaptFontToScreen();
    // The main window has no icon of its own and shows the program's.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/earth-32.png")));
}
