// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/uniform_fall.h"

#include <numbers>

namespace phys {

namespace {

// As the main window restarts its body at the height Y0.
TTunnelOscillator SwingFrom(double Y0, double G, double Density)
{
    TTunnelOscillator swing;
    swing.SetG(G);
    swing.SetRoPlanet(Density);
    swing.SetVelocityY0(swing.Omega() * Y0);
    swing.SetTime0(TopOfSwing);
    return swing;
}

} // namespace

TUniformFall::TUniformFall(double Y0, double G, double Density)
    : FSwing(SwingFrom(Y0, G, Density))
{
}

double TUniformFall::Period() const
{
    return 2 * std::numbers::pi / Omega();
}

double TUniformFall::TransitTime() const
{
    return std::numbers::pi / Omega();
}

} // namespace phys
