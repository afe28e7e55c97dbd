// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/earth_layers.h"

#include <cmath>

namespace phys {

// Looks up density by depth in a list of layers; callers holding a distance from the centre first
// turn it into a depth, dropping its sign.
double DensityAtDepth(std::span<const TDensityLayer> Layers, double Depth)
{
    // The last layer is kept back as the fallback, so Layers must not be empty.
    for (const TDensityLayer& layer : Layers.first(Layers.size() - 1))
        if (Depth <= layer.BottomDepth)
            return layer.DensityAtDepth(Depth);
    return Layers.back().DensityAtDepth(Depth);
}

double TLayeredPlanet::DensityAt(double X) const
{
    return DensityAtDepth(Layers, Radius - std::fabs(X));
}

TLayeredPlanet TheEarth()
{
    return {EarthRadius, {EarthLayers.begin(), EarthLayers.end()}};
}

double EarthDensityAt(double X)
{
    return DensityAtDepth(EarthLayers, EarthRadius - std::fabs(X));
}

} // namespace phys
