// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/startup_runs.h"

#include "bench/clock.h"
#include "bench/stats.h"

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace bench {

namespace {

struct Sample {
    double StartupMs;
    double MaxRssKiB;
};

struct Program {
    QString Path;
    QStringList Arguments;
    std::vector<Sample> Samples;
};

Sample RunOnce(const Program& Run, const Environment& Platform)
{
    // The clock is read before Launch, so creating the process counts towards the start-up time.
    const std::int64_t launched = MonotonicNs();
    Child child = Launch(Run.Path, Run.Arguments, Platform);
    const QByteArray output = ReadAll(child);
    const Finished finished = Reap(child);
    const qsizetype at = output.indexOf("first-paint ");
    // WEXITSTATUS means something only after a normal exit, so WIFEXITED is tested first. A run
    // that printed its paint but then failed is rejected too.
    if (at < 0 || !WIFEXITED(finished.Status) || WEXITSTATUS(finished.Status) != 0)
        throw std::runtime_error(Run.Path.toStdString() + " did not report its first paint");
    // 12 is the length of "first-paint ", and the number ends at the next line break. Launched at
    // 2000000 ns and painted at 5000000 ns gives 3.0 ms.
    const std::int64_t painted = output.mid(at + 12).split('\n').value(0).toLongLong();
    return {double(painted - launched) / 1e6, double(finished.MaxRssKiB)};
}

// VmHWM of the program after it has run idle for a while, then ended.
double SettledPeakKiB(const QString& Path, const Environment& Platform)
{
    Child child = Launch(Path, {}, Platform);
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    // The peak is read while the process still lives, since its memory figures are gone once it
    // has ended.
    const double peak = double(PeakResidentKiB(child.Pid));
    // The program would otherwise keep running. Ending it by a signal is expected here, so the
    // status from Reap is ignored, unlike in RunOnce.
    kill(child.Pid, SIGTERM);
    ReadAll(child);
    Reap(child);
    return peak;
}

// Field picks which member of each sample is taken, so one function serves both the times and the
// memory.
double MedianOf(const std::vector<Sample>& Samples, double Sample::*Field)
{
    std::vector<double> values;
    for (const Sample& s : Samples)
        values.push_back(s.*Field);
    return Median(values);
}

// The least disturbed run: a check on the median when the machine is busy.
double FastestOf(const std::vector<Sample>& Samples)
{
    std::vector<double> values;
    for (const Sample& s : Samples)
        values.push_back(s.StartupMs);
    // Fraction 0 gives rank 0, which Quantile raises to 1, the smallest value.
    return Quantile(values, 0.0);
}

} // namespace

Results MeasureStartup(const Environment& Platform, int Runs)
{
    Program earth{QStringLiteral(BENCH_EARTH_TUNNEL_STARTUP), {}, {}};
    Program bare{QStringLiteral(BENCH_BARE_QT_WINDOW), {QStringLiteral("--first-paint")}, {}};
    // The samples of these warm-up runs are dropped, but a program that fails to report its paint
    // throws here, before any measured run.
    RunOnce(earth, Platform);
    RunOnce(bare, Platform);
    // Taking turns spreads a slow change in the machine's load over both programs. With Runs at 0
    // the samples stay empty and their medians come out as 0.
    for (int i = 0; i < Runs; ++i) {
        earth.Samples.push_back(RunOnce(earth, Platform));
        bare.Samples.push_back(RunOnce(bare, Platform));
    }

    // These runs need programs that stay open, so the real program replaces the start-up probe,
    // which exits at its first paint, and the bare window is launched without its --first-paint
    // argument.
    std::vector<double> settledEarth, settledBare;
    for (int i = 0; i < 3; ++i) {
        settledEarth.push_back(SettledPeakKiB(QStringLiteral(BENCH_EARTH_TUNNEL), Platform));
        settledBare.push_back(SettledPeakKiB(QStringLiteral(BENCH_BARE_QT_WINDOW), Platform));
    }

    Results results;
    results.Set(QStringLiteral("startup.earth"), MedianOf(earth.Samples, &Sample::StartupMs));
    results.Set(QStringLiteral("startup.bare"), MedianOf(bare.Samples, &Sample::StartupMs));
    results.Set(QStringLiteral("startup.earth.fastest"), FastestOf(earth.Samples));
    results.Set(QStringLiteral("startup.bare.fastest"), FastestOf(bare.Samples));
    results.Set(QStringLiteral("memory.earth"), MedianOf(earth.Samples, &Sample::MaxRssKiB));
    results.Set(QStringLiteral("memory.bare"), MedianOf(bare.Samples, &Sample::MaxRssKiB));
    results.Set(QStringLiteral("settled.earth"), Median(settledEarth));
    results.Set(QStringLiteral("settled.bare"), Median(settledBare));
    results.Set(QStringLiteral("runs"), Runs);
    return results;
}

} // namespace bench
