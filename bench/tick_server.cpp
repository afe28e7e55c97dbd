// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/tick_server.h"

#include "app/program.h"
#include "app/startup.h"
#include "bench/clock.h"
#include "bench/stats.h"
#include "bench/wait_for_paint.h"
#include "bench/worker.h"
#include "earth/form1.h"
#include "infos/chordpage.h"
#include "infos/form2.h"
#include "toolkit/pagecontrol.h"
#include "toolkit/timer.h"
#include "toolkit/updown.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace bench {

namespace {


// The preset's speed, running, and no real tick to slip in: the ticks are
// called here and nowhere else.
void Run(TForm1& Form, const QString& Key)
{
    // A key that matches no preset leaves the speed as it was.
    for (const Preset& preset : Presets())
        if (preset.Key == Key)
            RunAtPreset(Form, preset);
    Form.Timer1->SetEnabled(false);
}

// The page is chosen before the window is shown, so that its first paint is already of that page.
// The events are processed at the end in either case, so that the work of switching pages is not
// charged to the first timed tick.
void ShowInfoPage(tk::TTabSheet* Page)
{
    Form2->PageControl1->SetActivePage(Page);
    if (!Form2->isVisible()) {
        ShowAndWaitForPaint(*Form2);
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
}

// Keeps the information window's repaints out of figures meant for the main window alone.
void HideInfoWindow()
{
    if (Form2->isVisible()) {
        Form2->hide();
        QCoreApplication::processEvents();
    }
}

// Count must be above zero, which Answer checks. The backlog of posted events is sent before the
// loop and the pause falls before the clock starts, so each sample holds just the handler and the
// paint it posts. Nanoseconds become microseconds: 250000 is reported as 250.
QString Ticks(TForm1& Form, int Count, int Gap)
{
    std::vector<double> ticks;
    ticks.reserve(std::size_t(Count));
    QCoreApplication::sendPostedEvents();
    for (int i = 0; i < Count; ++i) {
        PauseUs(Gap);
        const std::int64_t start = MonotonicNs();
        Form.Timer1Timer(Form.Timer1);
        QCoreApplication::sendPostedEvents();
        ticks.push_back(double(MonotonicNs() - start) / 1000.0);
    }
    return QStringLiteral("%1 %2").arg(Median(ticks), 0, 'g', 9).arg(Quantile(ticks, 0.99), 0, 'g', 9);
}

// Times SetPosition alone: the clock is read before the posted events are sent, so the paint they
// bring is left out. The angles must run in order, because the answer takes the first sample as 1
// degree and the last as 180.
QString Angles()
{
    tk::TUpDown* angle = Form2->ChordPage->UDAngle;
    std::vector<double> ms;
    for (int degrees = 1; degrees <= 180; ++degrees) {
        const std::int64_t from = MonotonicNs();
        angle->SetPosition(degrees);
        ms.push_back(double(MonotonicNs() - from) / 1e6);
        QCoreApplication::sendPostedEvents();
    }
    // Puts the page back at its start angle, so that later commands and the next sweep find it in
    // the same state.
    angle->SetPosition(TChordPage::StartAngle);
    QCoreApplication::sendPostedEvents();
    return QStringLiteral("%1 %2 %3 %4")
        .arg(Median(ms), 0, 'g', 9)
        .arg(Quantile(ms, 1.0), 0, 'g', 9)
        .arg(ms.front(), 0, 'g', 9)
        .arg(ms.back(), 0, 'g', 9);
}

// A whole window painted and flushed, as an expose asks for it, ms: every
// control marked for repaint, then the one paint of them all.
double Repaints(QWidget& Window, int Count)
{
    // The search covers all descendants, not just direct children, and is done once outside the
    // timed loop.
    const QList<QWidget*> controls = Window.findChildren<QWidget*>();
    std::vector<double> ms;
    for (int i = 0; i < Count; ++i) {
        const std::int64_t from = MonotonicNs();
        Window.update();
        for (QWidget* control : controls)
            control->update();
        QCoreApplication::sendPostedEvents();
        ms.push_back(double(MonotonicNs() - from) / 1e6);
    }
    return Median(ms);
}

// Tries the commands in turn; one is accepted only if sscanf converts every field and the numbers
// are in range. Anything else gets "?", so each line read has exactly one answer line.
QString Answer(TForm1& Form, const std::string& Line)
{
    // The width 31 in the format leaves the last of the 32 bytes for the terminating zero; change
    // the two together.
    char key[32] = {};
    int count = 0;
    int gap = 0;
    const auto bounded = [&count, &gap] { return count > 0 && count <= 1000000 && gap >= 0 && gap <= 1000000; };
    if (std::sscanf(Line.c_str(), "main %31s %d %d", key, &count, &gap) == 3 && bounded()) {
        HideInfoWindow();
        Run(Form, QString::fromLatin1(key));
        return Ticks(Form, count, gap);
    }
    if (std::sscanf(Line.c_str(), "fall %d %d", &count, &gap) == 2 && bounded()) {
        Run(Form, QStringLiteral("normal"));
        ShowInfoPage(Form2->TabSheet6);
        return Ticks(Form, count, gap);
    }
    if (std::sscanf(Line.c_str(), "chord %d %d", &count, &gap) == 2 && bounded()) {
        Run(Form, QStringLiteral("normal"));
        ShowInfoPage(Form2->TabSheet7);
        return Ticks(Form, count, gap);
    }
    // This command has no gap, so gap is still 0 here and passes the shared range check.
    if (std::sscanf(Line.c_str(), "expose %d", &count) == 1 && bounded()) {
        Run(Form, QStringLiteral("normal"));
        HideInfoWindow();
        const double main = Repaints(Form, count);
        ShowInfoPage(Form2->TabSheet6);
        const double info = Repaints(*Form2, count);
        return QStringLiteral("%1 %2").arg(main, 0, 'g', 9).arg(info, 0, 'g', 9);
    }
    if (Line == "angles") {
        ShowInfoPage(Form2->TabSheet7);
        return Angles();
    }
    return QStringLiteral("?");
}

} // namespace

int ServeTicks(int argc, char* argv[])
{
    QApplication application(argc, argv);
    SetUpApplication();
    TProgram program;
    program.Show();
    ShowAndWaitForPaint(program.Main());
    QCoreApplication::processEvents();
    // Every command uses Form2, so the information window is built before the first line is read.
    program.BuildInfoWindow();
    std::string line;
    // No event loop runs here: between commands the process blocks in getline, and events are
    // handled only where a command does so itself. endl flushes each answer, without which it
    // could sit in the buffer while the driver waits for it. The end of input leads to exit code
    // 0, which the driver checks.
    while (std::getline(std::cin, line))
        std::cout << Answer(program.Main(), line).toStdString() << std::endl;
    return 0;
}

} // namespace bench
