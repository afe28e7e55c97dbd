// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include "app/x_display.h"

#include "earth/form1.h"
#include "infos/form2.h"
#include "toolkit/accessibility.h"
#include "toolkit/application.h"
#include "toolkit/fonts.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

QString ProgramTitle()
{
    return QStringLiteral("Земля - колебания тела в гавитационном поле");
}

namespace {

// A compositor is named, or its default socket is there, as Qt's Wayland
// platform looks for it.
bool WaylandNamed()
{
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/wayland-0"));
}

} // namespace

void ChoosePlatform()
{
    // The windows are placed and sized to the pixel, and they are placed on
    // the screen themselves; a Wayland compositor places windows as it likes,
    // keeps no box above its window without a protocol Qt 6.4 lacks, and
    // Qt's own title bars there garble the captions. Under XWayland the
    // program behaves as on X11, so X is preferred where it answers; a
    // platform the user chose is kept.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    // A DISPLAY with no X server behind it (left from a session that has
    // ended) would have Qt try X first, print its failure and only then
    // fall back: Wayland is taken straight away where a compositor is there.
    if (XDisplayAnswers())
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    else if (WaylandNamed())
        qputenv("QT_QPA_PLATFORM", "wayland");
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
