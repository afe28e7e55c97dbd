// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The density of the Earth's matter by distance from the centre: four
// quadratics in the depth below the surface, one per layer (crust, mantle,
// outer core, inner core), jumping upwards with depth at each boundary. The
// numbers live with the physics (physics/earth_layers.h); this is the form
// the information window plots.

#include "physics/earth_layers.h"

// Depths in metres; the inner core reaches from OuterCoreBottom to the centre.
inline constexpr double EarthRadius = phys::EarthRadius;
inline constexpr double CrustBottom = phys::CrustBottom;
inline constexpr double MantleBottom = phys::MantleBottom;
inline constexpr double OuterCoreBottom = phys::OuterCoreBottom;

// Density in kg/m3 at the distance X in metres from the centre, along a line
// through it (either sign). A depth equal to a boundary belongs to the layer
// above; beyond the surface the crust's quadratic goes on.
double EarthDensity(double X);
