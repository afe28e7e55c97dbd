// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fall through a layered planet: y'' = -g(|y|) sign(y), from rest at the
// start height. Integrated once per start height, then looked up for any
// model time, as the uniform planet's closed form is evaluated.

#include "physics/gravity_field.h"
#include "physics/motion_state.h"

#include <cstddef>
#include <vector>

namespace phys {

class TLayeredFall {
public:
    // Let go at rest at the distance Y0 (m) from the centre, at time 0;
    // 0 < Y0 <= the planet's radius, or std::invalid_argument. Any such Y0
    // down to the smallest double gives a table of a few hundred rows; a
    // planet that would need more than a fixed bound throws std::length_error.
    explicit TLayeredFall(double Y0, const TGravityField& Field = EarthGravity());

    double StartHeight() const { return FFall.front().Y; }
    double Period() const { return 4 * FallTime(); }
    // Pole to pole: half the period.
    double TransitTime() const { return 2 * FallTime(); }
    // Speed through the centre, m/s.
    double TopSpeed() const { return -FFall.back().V; }
    // The state at the model time t (s), any t: the motion repeats with Period.
    TMotionState At(double T) const;

    // Number of points in the table of the fall to the centre.
    std::size_t TableSize() const { return FFall.size(); }

private:
    // One integration step's end: time, position, velocity, acceleration.
    struct TNode {
        double T;
        double Y;
        double V;
        double A;
    };

    // Adds a row to the table; every row goes through here, so that no
    // planet's table grows past the bound.
    void AppendRow(const TNode& Row);
    // Integrates from the table's last point down to the shell's inner
    // boundary, appending each step.
    void FallThroughShell(std::size_t Shell, double Step, double Tolerance);
    // The small-swing limit, y = Y0 cos(Omega t), tabulated at the spacing Step.
    void TabulateSmallSwing(double Y0, double Omega, double Step);
    // From the start to the centre, a quarter of the period.
    double FallTime() const { return FFall.back().T; }
    // Position and velocity on the way in, 0 <= t <= FallTime().
    TMotionState FallAt(double T) const;

    TGravityField FField;
    std::vector<TNode> FFall;
};

} // namespace phys
