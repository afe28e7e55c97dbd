// SPDX-License-Identifier: GPL-3.0-or-later
#include "infos/density.h"

// Passes the signed distance unchanged to the physics module's density function.
double EarthDensity(double X)
{
    return phys::EarthDensityAt(X);
}
