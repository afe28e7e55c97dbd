// SPDX-License-Identifier: GPL-3.0-or-later
// earth-tunnel-screenshots <out-dir>: starts the program's real windows on
// Qt's offscreen platform and saves pictures of them for the README:
//   main.png          the main window as it starts
//   main-running.png  the main window a few minutes of model time into a swing
//   info-about.png    the information window on its about page
//   info-graph.png    ... on the density graph
//   info-table.png    ... on the density table
//   info-fall.png     ... on the fall through both planets, the layered
//                     ball ahead
//   info-chord.png    ... on the tunnels between two places 90 degrees apart,
//                     as the page first shows after a restart
//   info-chord-swing.png  ... 20 minutes later, the balls mid-swing
//   info-chord-10.png, info-chord-170.png  ... at 10 and 170 degrees
// Run it by hand (cmake --build <dir> --target screenshots) and commit what it
// writes to docs/screenshots/.

#include "app/program.h"
#include "app/startup.h"
#include "earth/form1.h"
#include "infos/chordpage.h"
#include "infos/fallpage.h"
#include "infos/form2.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/timer.h"
#include "toolkit/updown.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTextStream>

#include <cstdio>

namespace {

// Enough ticks to take the body well away from the pole it starts at: 20
// ticks of 30 model seconds put it about 4700 km above the centre.
constexpr int TicksIntoSwing = 20;
// 20 more, 1200 s in all: the layered ball past the centre, the uniform one
// not yet there.
constexpr int TicksIntoFall = 20;
// Longer than the fall page waits between two state texts.
constexpr int StateSettleMs = TFallPage::StateInterval + 150;
// 40 ticks, 1200 s after a restart: the straight tunnels' balls near their
// middles, the fastest ones past theirs.
constexpr int TicksIntoChord = 40;

// The pictures are of the program as its users see it: Russian number texts,
// no screen scaling, no display needed.
void FixEnvironment()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "ru_RU.UTF-8");
    qputenv("LANG", "ru_RU.UTF-8");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

bool Save(QWidget* window, const QDir& folder, const QString& name)
{
    // Rendering the top-level window draws each control over its parent, so
    // the exclusive-or body combines with the planet picture beneath it.
    const QString path = folder.filePath(name);
    if (window->grab().save(path, "PNG"))
        return true;
    QTextStream(stderr) << "cannot write " << path << Qt::endl;
    return false;
}

bool ShootMainWindow(const QDir& folder)
{
    bool saved = Save(Form1, folder, QStringLiteral("main.png"));
    // The ticks are run by hand, so that the picture does not depend on how
    // fast this machine is; the system timer must not add its own.
    Form1->Timer1->SetEnabled(false);
    Form1->APauseExecute(qApp);
    for (int tick = 0; tick < TicksIntoSwing; ++tick)
        Form1->Timer1Timer(qApp);
    saved &= Save(Form1, folder, QStringLiteral("main-running.png"));
    return saved;
}

bool ShootInfoPage(tk::TTabSheet* page, const QDir& folder, const QString& name)
{
    Form2->PageControl1->SetActivePage(page);
    QApplication::processEvents();
    return Save(Form2, folder, name);
}

bool ShootInfoWindow(const QDir& folder)
{
    Form2->show();
    QApplication::processEvents();
    bool saved = ShootInfoPage(Form2->TabSheet5, folder, QStringLiteral("info-about.png"));
    saved &= ShootInfoPage(Form2->TabSheet1, folder, QStringLiteral("info-graph.png"));
    saved &= ShootInfoPage(Form2->TabSheet2, folder, QStringLiteral("info-table.png"));
    Form2->PageControl1->SetActivePage(Form2->TabSheet6);
    for (int tick = 0; tick < TicksIntoFall; ++tick)
        Form1->Timer1Timer(qApp);
    // The balls' state texts follow a few times a second of real time: wait
    // for the one that shows the last tick.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < StateSettleMs)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    saved &= ShootInfoPage(Form2->TabSheet6, folder, QStringLiteral("info-fall.png"));
    return saved;
}

// The chord page after the others, so that theirs stay as they were.
bool ShootChordPage(const QDir& folder)
{
    Form1->ARestartExecute(qApp);
    Form1->APauseExecute(qApp);
    bool saved = ShootInfoPage(Form2->TabSheet7, folder, QStringLiteral("info-chord.png"));
    for (int tick = 0; tick < TicksIntoChord; ++tick)
        Form1->Timer1Timer(qApp);
    saved &= ShootInfoPage(Form2->TabSheet7, folder, QStringLiteral("info-chord-swing.png"));
    for (const int degrees : {10, 170}) {
        Form2->ChordPage->UDAngle->SetPosition(degrees);
        saved &= ShootInfoPage(Form2->TabSheet7, folder, QStringLiteral("info-chord-%1.png").arg(degrees));
    }
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: earth-tunnel-screenshots <out-dir>\n", stderr);
        return 2;
    }
    FixEnvironment();
    QApplication application(argc, argv);
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(outDir)) {
        QTextStream(stderr) << "cannot create " << outDir << Qt::endl;
        return 1;
    }
    const QDir folder(outDir);

    SetUpApplication();
    TProgram program;
    program.Show();
    QApplication::processEvents();
    // Built by then in the program's own event loop.
    program.BuildInfoWindow();
    const bool saved = ShootMainWindow(folder) & ShootInfoWindow(folder) & ShootChordPage(folder);
    return saved ? 0 : 1;
}
