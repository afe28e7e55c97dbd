// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Earth's matter, layer by layer: each layer's density is a quadratic in
// the depth below the surface. The only table of these numbers in the
// program; the information window's graph and the fall through the layered
// Earth both read it.

#include "physics/planet_data.h"

#include <array>
#include <span>
#include <vector>

namespace phys {

// Depths in metres; the inner core reaches from OuterCoreBottom to the centre,
// at the depth EarthRadius.
inline constexpr double CrustBottom = 33000;
inline constexpr double MantleBottom = 2900000;
inline constexpr double OuterCoreBottom = 5000000;

// One layer: density AtTop + PerMetre * d + PerSquareMetre * d^2 in kg/m^3 at
// the depth d (m), down to BottomDepth.
struct TDensityLayer {
    double BottomDepth;
    double AtTop;
    double PerMetre;
    double PerSquareMetre;

    double DensityAtDepth(double Depth) const
    {
        return (PerMetre * Depth + AtTop) + PerSquareMetre * Depth * Depth;
    }
};

// Crust, mantle, outer core, inner core; the density jumps upwards with
// depth at each boundary.
inline constexpr std::array<TDensityLayer, 4> EarthLayers{{
    {CrustBottom, 2600, 0.00908, 9.22e-8},
    {MantleBottom, 3380, 0.00126, -1.87e-10},
    {OuterCoreBottom, 6010, 0.00133, -3.84e-11},
    {EarthRadius, 8360, 0.00197, -8.96e-11},
}};

// The density at the depth d: the first layer, from the surface down, whose
// bottom is not above d, so a depth on a boundary belongs to the layer above.
// Above the surface the top layer's quadratic goes on; below the last bottom,
// the last layer's.
double DensityAtDepth(std::span<const TDensityLayer> Layers, double Depth);

// A spherical planet built of at least one layer, outermost first, each
// deeper than the one before; the last layer's bottom is the centre, at the
// depth Radius.
struct TLayeredPlanet {
    double Radius;
    std::vector<TDensityLayer> Layers;

    // Density at the distance X from the centre along a line through it
    // (either sign).
    double DensityAt(double X) const;
};

TLayeredPlanet TheEarth();

// The Earth's density at the distance X from the centre, either sign.
double EarthDensityAt(double X);

} // namespace phys
