// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fall through a tunnel under a pull of constant strength towards the
// centre, as if all the planet's mass sat at its centre and the ball stayed
// at the surface's distance: a yardstick between the uniform planet, whose
// pull dies away towards the centre, and the layered Earth, whose pull hardly
// weakens down to the core. The ball falls with constant acceleration to the
// centre and rises decelerated to the far pole.

#include "physics/motion_state.h"

namespace phys {

class TConstantGravityFall {
public:
    // Let go at rest at the distance Y0 (m) from the centre under the pull
    // G (m/s^2); both finite and above 0, or std::invalid_argument.
    TConstantGravityFall(double Y0, double G);

    double StartHeight() const { return FY0; }
    // Pole to pole, 2 sqrt(2 Y0 / G).
    double TransitTime() const { return 2 * FFallTime; }
    double Period() const { return 4 * FFallTime; }
    // Speed through the centre, sqrt(2 G Y0).
    double TopSpeed() const { return FG * FFallTime; }
    // The state at the model time t (s), any t: the motion repeats with Period.
    TMotionState At(double T) const;

private:
    double FY0;
    double FG;
    // From the start to the centre, a quarter of the period.
    double FFallTime;
};

} // namespace phys
