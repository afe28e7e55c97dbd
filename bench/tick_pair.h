// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's tick beside a bare Qt program's doing the same work
// (bare-qt-window --ticks), one process of each alive together, the rounds
// interleaved so that both meet the same state of a machine whose speed
// drifts: in each round every preset's ticks of both, then the program with
// the fall page and the chord page shown, then a sweep of the chord page's
// angles. Each figure is the median over the rounds; a ratio is taken within
// its round, then the median.

#include "bench/options.h"
#include "bench/process.h"
#include "bench/results.h"

namespace bench {

// pair.<preset>.earth, pair.<preset>.bare (us), pair.<preset>.ratio;
// pair.fall.earth, pair.fall.ratio (to "normal" in its round), pair.chord.*
// alike; pair.expose.main, .info (ms, a whole window repainted);
// pair.angle.median, .max, .at1, .at180 (ms, medians over the rounds)
// and pair.angle.worst (the largest of all).
Results MeasureSideBySide(const Environment& Platform, const Options& Given);

} // namespace bench
