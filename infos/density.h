#pragma once
// The density of the Earth's matter by distance from the centre: four
// quadratics in the depth below the surface, one per layer (crust, mantle,
// outer core, inner core), jumping upwards with depth at each boundary.

// Depths in metres; the inner core reaches from OuterCoreBottom to the centre.
inline constexpr double EarthRadius = 6370000;
inline constexpr double CrustBottom = 33000;
inline constexpr double MantleBottom = 2900000;
inline constexpr double OuterCoreBottom = 5000000;

// Density in kg/m3 at the distance X in metres from the centre, along a line
// through it (either sign). A depth equal to a boundary belongs to the layer
// above; beyond the surface the crust's quadratic goes on.
double EarthDensity(double X);
