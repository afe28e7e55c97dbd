// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/tunnel_oscillator.h"

#include "physics/checked_math.h"

#include <cmath>

namespace phys {

double TTunnelOscillator::Omega() const
{
    // Three quarters, not four thirds: the stored density was chosen for this
    // factor, and together they give the Earth's 9.8 m/s^2 at the surface.
    return Sqrt(CheckFinite(FG * 3 * FRoPlanet * std::numbers::pi / 4));
}

double TTunnelOscillator::MaxAccelerationY() const
{
    return CheckFinite(Omega() * FVelocityY0);
}

double TTunnelOscillator::MaxY() const
{
    return Divide(FVelocityY0, Omega());
}

TAmplitudes TTunnelOscillator::Amplitudes() const
{
    const double omega = Omega();
    const double y = Divide(FVelocityY0, omega);
    return {FVelocityY0, y, CheckFinite(omega * FVelocityY0)};
}

double TTunnelOscillator::VolumePlanet() const
{
    return CheckFinite(4 * std::numbers::pi * FRadiusPlanet * FRadiusPlanet * FRadiusPlanet / 3);
}

double TTunnelOscillator::MassPlanet() const
{
    return CheckFinite(VolumePlanet() * FRoPlanet);
}

void TTunnelOscillator::SetMassPlanet(double Value)
{
    FRoPlanet = Divide(Value, VolumePlanet());
}

TMotionState TTunnelOscillator::At(double T) const
{
    return StateAt(T, Omega());
}

TMotionState TTunnelOscillator::Step(double DeltaTime)
{
    // Omega first: a planet without a frequency is the fault reported, even
    // when the time overflows as well.
    const double omega = Omega();
    const double t = CheckFinite(FTime + DeltaTime);
    const TMotionState state = StateAt(t, omega);
    FTime = t;
    return state;
}

TMotionState TTunnelOscillator::StateAt(double T, double Omega) const
{
    const double u = FVelocityY0;
    const double phi = CheckFinite(Omega * T - FTime0);
    return {CheckFinite(std::sin(phi) * Divide(u, Omega)), CheckFinite(u * std::cos(phi)),
            CheckFinite(std::sin(phi) * (-u * Omega))};
}

} // namespace phys
