// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pixels each tick repaints, against what it has to: the body's old and
// new places and the readouts whose text or bar position changed. Every paint
// event of the main window's widgets is collected (its region in window
// coordinates, united over the tick).

#include "bench/results.h"

class TForm1;

namespace bench {

// repaint.mean, repaint.max (pixels painted per tick), needed.mean (the
// allowed area), body.mean (old and new places of the body), excess.ticks
// (ticks that painted outside the allowed area), excess.max (pixels), and
// excess.by.<widget> (pixels over all ticks, by the widget painted there).
Results MeasureRepaintArea(TForm1& Form, int Ticks);

} // namespace bench
