// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up as whole processes: each program is launched afresh, and the time
// from just before its launch to its first flushed paint (which the program's
// probe reports on standard output, read off the same monotonic clock) and its
// peak resident memory (ru_maxrss from wait4) are taken. The two programs run
// alternately, after one unmeasured warm-up run each.

#include "bench/process.h"
#include "bench/results.h"

namespace bench {

// startup.earth / startup.bare (median ms), startup.earth.fastest /
// startup.bare.fastest (ms), memory.earth / memory.bare
// (median KiB), and settled.earth / settled.bare: VmHWM of the real
// earth-tunnel and of bare-qt-window left running for a second (median of 3).
Results MeasureStartup(const Environment& Platform, int Runs);

} // namespace bench
