// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cost of one tick while the simulation runs: Timer1Timer called as the
// timer calls it, then the paint it causes (the posted update request, sent at
// once); beside it the body's Step alone. Figures in microseconds.

#include "bench/results.h"

class TForm1;

namespace bench {

// tick.median, tick.p99 (handler and paint), handler.median (readouts, no
// paint), paint.median, step.median, step.p99.
Results MeasureTickCost(TForm1& Form, int Ticks);

} // namespace bench
