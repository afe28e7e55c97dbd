// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A swing symmetric about its middle, folded onto its first quarter: the
// layered fall and the tunnels keep only the way from the start to the
// middle and find any moment of the swing in it.

#include <algorithm>
#include <cmath>

namespace phys {

// Where a moment of the swing lies, in quarters of its period: 0 is the way
// from the start to the middle, 1 the way on to the far end, that way run
// backwards on the other side; 2 and 3, the way back, are 0 and 1 mirrored
// through the middle.
struct TSwingQuarter {
    // The time into the first quarter that the moment folds onto.
    double FoldedTime;
    // On the far side of the middle: positions and pulls mirrored.
    bool FarSide;
    // On the way back: velocities reversed.
    bool WayBack;
};

// The moment T, any T, of a swing whose quarter lasts Quarter: the motion
// repeats every 4 Quarter.
inline TSwingQuarter FoldOntoFirstQuarter(double T, double Quarter)
{
    const double period = 4 * Quarter;
    const double phase = std::clamp(T - period * std::floor(T / period), 0.0, period);
    const int which = std::min(int(phase / Quarter), 3);
    const double into = phase - which * Quarter;
    const bool backwards = which == 1 || which == 3;
    return {backwards ? Quarter - into : into, which == 1 || which == 2, which >= 2};
}

} // namespace phys
