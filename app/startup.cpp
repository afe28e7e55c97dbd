// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include "app/no_display.h"
#include "app/wayland_display.h"
#include "app/x_display.h"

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

bool ChoosePlatform()
{
    // The windows are placed and sized to the pixel, and they are placed on
    // the screen themselves; a Wayland compositor places windows as it likes,
    // keeps no box above its window without a protocol Qt 6.4 lacks, and
    // Qt's own title bars there garble the captions. Under XWayland the
    // program behaves as on X11, so X is preferred where it answers; a
    // platform the user chose is kept.
    const bool chosenByUser = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (!chosenByUser) {
        // A DISPLAY with no X server behind it (left from a session that has
        // ended) would have Qt try X first, print its failure and only then
        // fall back: Wayland is taken straight away where a compositor is there.
        if (!qEnvironmentVariableIsEmpty("DISPLAY") && XDisplayAnswers())
            qputenv("QT_QPA_PLATFORM", "xcb;wayland");
        else if (WaylandDisplayAnswers())
            qputenv("QT_QPA_PLATFORM", "wayland");
        else {
            ReportNoDisplay(TNoDisplay::NothingAnswers);
            return false;
        }
    }
    WatchPlatformStart(chosenByUser);
    return true;
}

void SetUpApplication()
{
    PlatformStarted();
    tk::SetApplicationTitle(ProgramTitle());
    tk::InstallAccessibility();
    // A stand-in for the designed font is sized by what the windows show.
    QApplication::setFont(tk::ProgramFont([] { return TForm1::TextRooms() + TForm2::TextRooms(); }));
    tk::AdaptFontToScreen();
    // The main window has no icon of its own and shows the program's.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/earth-32.png")));
}
