// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layered Earth's pull worked out from its table of density layers alone:
// g(r) = G M(r) / r^2, the mass within r integrated layer by layer with the
// tests' own quadrature, none of the program's gravity field in between.

#include "physics/earth_layers.h"
#include "physics/planet_data.h"
#include "support/quadrature.h"

#include <algorithm>
#include <numbers>

namespace testing {

// Strength of the pull at the distance R (0 < R <= the radius) from the centre, m/s^2.
inline double LayerTableGravity(double R)
{
    double mass = 0;
    double layerTop = 0; // depth
    for (const phys::TDensityLayer& layer : phys::EarthLayers) {
        // The layer from radius EarthRadius - BottomDepth up to EarthRadius - layerTop.
        const double inner = phys::EarthRadius - layer.BottomDepth;
        const double outer = std::min(R, phys::EarthRadius - layerTop);
        if (outer > inner)
            mass += Integrate(
                [&](double s) {
                    return 4 * std::numbers::pi * s * s * layer.DensityAtDepth(phys::EarthRadius - s);
                },
                inner, outer);
        layerTop = layer.BottomDepth;
    }
    return phys::GravitationalConstant * mass / (R * R);
}

} // namespace testing
