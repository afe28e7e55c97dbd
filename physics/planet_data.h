// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The planet data that the main window stores for its body, each named once:
// the uniform planet's swing, the tunnel's length and the layered Earth
// share them.

namespace phys {

// The planet's radius, m; the tunnel from pole to pole is twice as long.
inline constexpr double EarthRadius = 6370000;
// The gravitational constant of the program's body, m^3/(kg s^2).
inline constexpr double GravitationalConstant = 6.67e-11;
// The uniform planet's density, kg/m^3, as stored: matched to the body's
// factor of three quarters (not four thirds) to give 9.8 m/s^2 at the surface.
inline constexpr double UniformDensity = 9785.999999999996;

} // namespace phys
