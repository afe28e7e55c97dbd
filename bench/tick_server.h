// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's side of the side-by-side measurement: the windows built as
// main() builds them, then one answer line for each command line on
// standard input, until the input ends:
//   main KEY N   N ticks at the preset KEY ("fast", "normal"...), the
//                information window hidden: "median p99", us
//   fall N       N ticks at "Нормально" with the fall page shown: the same
//   chord N      the same with the chord page shown
//   angles       every whole angle 1..180 in turn on the chord page, then
//                back to the start angle: "median max at1 at180", ms
// A tick is Timer1Timer with the paint it causes, as tick_cost.h times it.

namespace bench {

int ServeTicks(int argc, char* argv[]);

} // namespace bench
