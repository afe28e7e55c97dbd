// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fall through a uniform planet, in closed form: the program's body's own
// swing after a restart at the height Y0, so the same numbers to the bit.

#include "physics/motion_state.h"
#include "physics/planet_data.h"
#include "physics/tunnel_oscillator.h"

namespace phys {

class TUniformFall {
public:
    // Let go at rest at the distance Y0 (m) from the centre, at time 0.
    explicit TUniformFall(double Y0, double G = GravitationalConstant, double Density = UniformDensity);

    // sqrt(G * 3 * Density * pi / 4), s^-1: three quarters, the program's
    // factor, which its stored density was matched to.
    double Omega() const { return FSwing.Omega(); }
    double Period() const;
    // Pole to pole: half the period.
    double TransitTime() const;
    // Speed through the centre, m/s.
    double TopSpeed() const { return FSwing.VelocityY0(); }
    // The state at the model time t (s).
    TMotionState At(double T) const { return FSwing.At(T); }

private:
    TTunnelOscillator FSwing;
};

} // namespace phys
