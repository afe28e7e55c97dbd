// SPDX-License-Identifier: GPL-3.0-or-later
// earth-tunnel-bench: measures the program beside a bare Qt window and prints
// one table. For each Qt platform (offscreen, and X11 when DISPLAY is set) it
// times the start-up of both programs as whole processes, then launches itself
// as a worker that builds the program's windows and measures tick cost,
// repaint area, rate fidelity and CPU share in-process; last, it runs itself
// and the bare Qt program side by side for the ticks' ratios.

#include "bench/options.h"
#include "bench/process.h"
#include "bench/report.h"
#include "bench/results.h"
#include "bench/startup_runs.h"
#include "bench/tick_pair.h"
#include "bench/tick_server.h"
#include "bench/worker.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <sys/wait.h>

namespace {

struct Platform {
    QString Name;
    bench::Environment Variables;
};

// Without a session bus, Qt on X11 would have D-Bus start one for every
// process (dbus-launch --autolaunch), which costs more than the start-up being
// measured and leaves daemons behind; the tests switch it off the same way.
constexpr const char* NoSessionBus = "disabled:";

std::vector<Platform> PlatformsToRun()
{
    std::vector<Platform> platforms{
        {QStringLiteral("offscreen"),
         {{"QT_QPA_PLATFORM", "offscreen"}, {"DBUS_SESSION_BUS_ADDRESS", NoSessionBus}}}};
    const char* display = std::getenv("DISPLAY");
    if (display && *display)
        platforms.push_back({QStringLiteral("X11 (") + QString::fromLocal8Bit(display) + ')',
                             {{"QT_QPA_PLATFORM", "xcb"}, {"DBUS_SESSION_BUS_ADDRESS", NoSessionBus}}});
    return platforms;
}

bench::Results RunWorkerProcess(const Platform& On, const bench::Options& Given)
{
    bench::Child child = bench::Launch(bench::OwnExecutable(), bench::WorkerArguments(Given), On.Variables);
    const QByteArray output = bench::ReadAll(child);
    const bench::Finished finished = bench::Reap(child);
    if (!WIFEXITED(finished.Status) || WEXITSTATUS(finished.Status) != 0)
        throw std::runtime_error("the worker failed on " + On.Name.toStdString());
    return bench::Results::FromText(output);
}

QStringList ArgumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int Drive(const bench::Options& Given)
{
    std::vector<bench::PlatformRun> runs;
    for (const Platform& platform : PlatformsToRun()) {
        std::cerr << "measuring on " << platform.Name.toStdString() << "..." << std::endl;
        bench::PlatformRun run;
        run.Name = platform.Name;
        if (!Given.PairOnly) {
            run.Startup = bench::MeasureStartup(platform.Variables, Given.StartupRuns);
            run.InProcess = RunWorkerProcess(platform, Given);
        }
        run.InProcess.Merge(QString(), bench::MeasureSideBySide(platform.Variables, Given));
        runs.push_back(run);
    }
    std::cout << bench::Report(runs, Given).toStdString() << std::flush;
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    try {
        const bench::Options options = bench::ParseOptions(ArgumentsOf(argc, argv));
        if (options.Help) {
            std::cout << bench::Usage().toStdString();
            return 0;
        }
        if (options.Worker)
            return bench::RunWorker(argc, argv, options);
        if (options.TickServer)
            return bench::ServeTicks(argc, argv);
        return Drive(options);
    } catch (const std::exception& error) {
        std::cerr << "earth-tunnel-bench: " << error.what() << '\n' << bench::Usage().toStdString();
        return 1;
    }
}
