// SPDX-License-Identifier: GPL-3.0-or-later
// lab-bench: what the lab window costs, against its goals. Prints one row
// each: a tick of the moving body with the lab shown at 1920 x 1080 against
// the main window's tick alone (goal <= 1.5 times), a resize step and a new
// angle redrawn at that size (goal <= 16 ms each), and the CSV of 180
// angles (goal <= 100 ms). Offscreen unless QT_QPA_PLATFORM says otherwise.
// LAB_BENCH_TICKS sets the ticks a row; LAB_BENCH_PARTS adds each part's
// repaint; LAB_BENCH_PROFILE (alone, lab, tunnels or
// fallagain), see below.

#include "ShapeWithScale/gravityy.h"
#include "app/program.h"
#include "app/startup.h"
#include "bench/clock.h"
#include "bench/stats.h"
#include "earth/form1.h"
#include "infos/chord_tunnels.h"
#include "infos/lab_planets.h"
#include "infos/lab_tables.h"
#include "infos/lab_window.h"
#include "toolkit/timer.h"

#include <QApplication>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif
#include <cstdio>
#include <vector>

namespace {

const int Ticks = qEnvironmentVariableIsSet("LAB_BENCH_TICKS") ? qEnvironmentVariableIntValue("LAB_BENCH_TICKS") : 300;
constexpr int Redraws = 40;

double Milliseconds(std::int64_t From, std::int64_t To) { return double(To - From) / 1e6; }

// A tick as the timer gives it, and everything it leaves to paint.
double TickMedian(TForm1& Form)
{
    std::vector<double> ticks;
    QCoreApplication::sendPostedEvents();
    for (int i = 0; i < Ticks; ++i) {
        const std::int64_t start = bench::MonotonicNs();
        Form.Timer1Timer(Form.Timer1);
        QCoreApplication::sendPostedEvents();
        ticks.push_back(Milliseconds(start, bench::MonotonicNs()));
    }
    return bench::Median(ticks);
}

template <typename TChange>
double RedrawMedian(TChange Change)
{
    std::vector<double> times;
    for (int i = 0; i < Redraws; ++i) {
        const std::int64_t start = bench::MonotonicNs();
        Change(i);
        // The layout, then the paint it asked for.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
        times.push_back(Milliseconds(start, bench::MonotonicNs()));
    }
    return bench::Median(times);
}

void Row(const char* Name, double Value, const char* Unit, double Goal)
{
    std::printf("%-44s %10.3f %-3s goal %-8g %s\n", Name, Value, Unit, Goal, Value <= Goal ? "met" : "MISSED");
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SetUpApplication();
    TProgram program;
    program.Show();
    QCoreApplication::processEvents();
    TForm1& form = program.Main();
    form.GravityY1->Body().SetRunning(true);
    // LAB_BENCH_PROFILE=alone, =lab, =tunnels or =fallagain runs only those ticks, measured by
    // valgrind --tool=callgrind --instr-atstart=no when run under it.
    const QByteArray profile = qgetenv("LAB_BENCH_PROFILE");
    const auto profiled = [&form] {
        CALLGRIND_START_INSTRUMENTATION;
        TickMedian(form);
        CALLGRIND_STOP_INSTRUMENTATION;
        return 0;
    };
    if (profile == "alone")
        return profiled();
    const double alone = TickMedian(form);
    program.OpenLab(TLabView::Fall);
    TLabWindow& lab = *program.Lab();
    lab.resize(1920, 1080);
    QCoreApplication::processEvents();
    lab.repaint();
    if (profile == "lab")
        return profiled();
    const double withLab = TickMedian(form);
    // The tunnel view once shown, then the fall view again: each tick
    // follows both.
    lab.ShowView(TLabView::Chord);
    QCoreApplication::processEvents();
    lab.repaint();
    if (profile == "tunnels")
        return profiled();
    const double withTunnels = TickMedian(form);
    lab.ShowView(TLabView::Fall);
    QCoreApplication::processEvents();
    lab.repaint();
    if (profile == "fallagain")
        return profiled();
    const double withFallAgain = TickMedian(form);
    std::printf("main window's tick alone: %.3f ms; with the lab shown: %.3f ms (fall), %.3f ms (tunnels), "
                "%.3f ms (fall after tunnels)\n",
                alone, withLab, withTunnels, withFallAgain);
    Row("tick with the lab / tick alone", withLab / alone, "x", 1.5);
    Row("tick with the lab's tunnels / tick alone", withTunnels / alone, "x", 1.5);
    Row("tick with the lab's fall again / tick alone", withFallAgain / alone, "x", 1.5);
    Row("resize step at 1920x1080, fall view", RedrawMedian([&lab](int i) { lab.resize(1920 - (i % 2) * 8, 1080 - (i % 2) * 8); }), "ms", 16);
    lab.ShowView(TLabView::Chord);
    QCoreApplication::processEvents();
    Row("resize step at 1920x1080, tunnel view", RedrawMedian([&lab](int i) { lab.resize(1920 - (i % 2) * 8, 1080 - (i % 2) * 8); }), "ms", 16);
    Row("new angle at 1920x1080", RedrawMedian([&lab](int i) { lab.SetAngle(1 + (i * 37) % 180); }), "ms", 16);
    if (qEnvironmentVariableIsSet("LAB_BENCH_PARTS")) {
        for (QWidget* part : lab.findChildren<QWidget*>()) {
            if (!part->isVisible() || part->objectName().isEmpty() || part->width() < 200)
                continue;
            const std::int64_t start = bench::MonotonicNs();
            part->repaint();
            std::printf("  %s repaint %.3f ms\n", qPrintable(part->objectName()), Milliseconds(start, bench::MonotonicNs()));
        }
        for (const int degrees : {1, 10, 90, 180}) {
            lab.SetAngle(degrees);
            QCoreApplication::processEvents();
            const std::int64_t painted = bench::MonotonicNs();
            lab.PlanetsChord->repaint();
            std::printf("  planets at %d degrees %.3f ms\n", degrees, Milliseconds(painted, bench::MonotonicNs()));
        }
        for (const int degrees : {1, 90}) {
            const std::int64_t start = bench::MonotonicNs();
            const TChordTunnels tunnels(degrees);
            std::printf("  tunnels of %d degrees %.3f ms\n", degrees, Milliseconds(start, bench::MonotonicNs()));
        }
    }
    std::vector<double> csv;
    for (int i = 0; i < 5; ++i) {
        const std::int64_t start = bench::MonotonicNs();
        const QString text = CsvText(ChordTable(1));
        csv.push_back(Milliseconds(start, bench::MonotonicNs()));
        if (text.isEmpty())
            return 1;
    }
    Row("CSV of 180 angles", bench::Median(csv), "ms", 100);
    return 0;
}
