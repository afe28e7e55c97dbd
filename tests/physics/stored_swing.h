// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tunnel oscillator as the main window's body holds it: the stored planet
// data written in their stored order, and the restart at a start height.

#include "physics/planet_data.h"
#include "physics/tunnel_oscillator.h"

namespace testing {

inline phys::TTunnelOscillator StoredSwing()
{
    phys::TTunnelOscillator swing;
    swing.SetTime0(-1.570796327);
    swing.SetG(6.67e-11);
    swing.SetRoPlanet(9785.999999999996);
    swing.SetVelocityY0(7900);
    swing.SetRadiusPlanet(phys::EarthRadius);
    swing.SetMassPlanet(1.059527218076e+25);
    return swing;
}

// The speed at the centre for the height, the top of the swing at time 0.
inline void RestartFrom(phys::TTunnelOscillator& Swing, double Height)
{
    Swing.SetVelocityY0(Swing.Omega() * Height);
    Swing.SetTime(0);
    Swing.SetTime0(phys::TopOfSwing);
}

} // namespace testing
