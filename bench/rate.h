// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rate fidelity and CPU share: the real timer drives the simulation for a
// stretch of real time at the preset chosen. Every tick is recorded (wall
// time and the body's model time after it) by wrapping the timer's handler.

#include "bench/results.h"

class TForm1;

namespace bench {

// ticks (model-time steps taken), ticks_per_s and model_per_s (over the span
// from the first tick to the last), interval.p99 and interval.max (ms),
// lag.ms (how far the last tick is behind the timer's schedule counted from
// the first), cpu (process CPU time over real time), and rate.first,
// rate.last (ticks per second in the first and last tenth of the run).
Results MeasureRate(TForm1& Form, double Seconds);

} // namespace bench
