// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The benchmark's command line.

#include <QStringList>

namespace bench {

struct Options {
    int StartupRuns = 21;      // start-up runs of each program, per platform
    int Ticks = 10000;         // timed ticks per preset
    double PresetSeconds = 5;  // real time per preset run ("Реально" aside)
    double RealSeconds = 10;   // "Реально" ticks once a second: a longer run
    bool Long = false;         // adds a 60 s run at "Быстро" for drift
    int Rounds = 9;            // side-by-side rounds with the bare Qt program
    int PairTicks = 2000;      // ticks of each, per preset and round
    int GapUs = 0;             // real time between two of those ticks, us
    bool PairOnly = false;     // the side-by-side measurement alone
    bool Worker = false;       // internal: the in-process measurements
    bool TickServer = false;   // internal: the program's side of the side by side
    bool Help = false;
};

// Throws std::invalid_argument on an unknown option or a bad number.
Options ParseOptions(const QStringList& Arguments);

// The options a worker is launched with.
QStringList WorkerArguments(const Options& Given);

QString Usage();

} // namespace bench
