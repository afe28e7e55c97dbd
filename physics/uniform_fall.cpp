// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/uniform_fall.h"

#include <cmath>
#include <numbers>

namespace phys {

namespace {

// The phase offset of a restart: the motion starts at the top of the swing.
constexpr double TopOfSwing = -std::numbers::pi / 2;

} // namespace

TUniformFall::TUniformFall(double Y0, double G, double Density)
    : FOmega(std::sqrt(G * 3 * Density * std::numbers::pi / 4))
    , FTopSpeed(FOmega * Y0)
{
}

double TUniformFall::Period() const
{
    return 2 * std::numbers::pi / FOmega;
}

double TUniformFall::TransitTime() const
{
    return std::numbers::pi / FOmega;
}

TMotionState TUniformFall::At(double T) const
{
    // The body's own formulas, term for term, so the positions agree to the bit.
    const double phase = FOmega * T - TopOfSwing;
    return {std::sin(phase) * (FTopSpeed / FOmega), FTopSpeed * std::cos(phase),
            std::sin(phase) * (-FTopSpeed * FOmega)};
}

} // namespace phys
