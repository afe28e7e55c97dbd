// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the chord page costs: its first showing (building its controls and
// computing the graph's four curves, 181 angles each), a new angle (the
// five tunnels with their tables, the view and the text redrawn), and a
// tick while it shows, beside the tick while it is hidden. Figures in
// milliseconds for the first showing and the angles, microseconds for the
// ticks.

#include "bench/results.h"

class TForm1;

namespace bench {

// first_show (ms); angle.median, angle.p99, angle.max (ms, every whole degree
// 1..180 in turn); and MeasureTickCost's figures with the page shown.
// The information window must be shown, on another page.
Results MeasureChordPage(TForm1& Form, int Ticks);

} // namespace bench
