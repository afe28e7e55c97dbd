// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The in-process measurements, run in a worker process per Qt platform: the
// program's windows are built as main() builds them, then each preset is
// measured for tick cost, repaint area, rate and CPU share.

#include "bench/options.h"
#include "earth/run_speed.h"

#include <QString>
#include <array>

class TForm1;

namespace tk {
class TSpeedButton;
}

namespace bench {

struct Preset {
    QString Key;     // names its figures: "fast", "normal"...
    QString Caption; // the button's text
    tk::TSpeedButton* TForm1::*Button;
    TSpeedPreset Speed; // the program's preset that the button sets
    double TicksPerSecond() const { return 1000.0 / Speed.IntervalMs(); }
    double ModelRate() const { return Speed.TimeScale * TicksPerSecond(); }
};

const std::array<Preset, 4>& Presets();

// Presses the preset's button and makes sure the simulation runs.
void RunAtPreset(TForm1& Form, const Preset& Chosen);

// The worker's main: writes its figures to standard output.
int RunWorker(int argc, char* argv[], const Options& Given);

} // namespace bench
